/*
 * Runs the dialog that sets up and opens one named network connection. The constructor loads the
 * registered client's driver, host name and options into the form. The connect button registers a
 * new client under the same name from the form's values, replacing the old client, and then opens
 * it. Options travel as a comma-separated key=value string: showOptions splits it into a
 * two-column table, and options() joins the table back.
 */
#include "connectiondialog.h"

#include "connectiondialog_p.h"
#include "dknetclient.h"

#include <QEvent>
#include <QMap>
#include <QTimer>

namespace {
const int keyColumn = 0;
const int valueColumn = 1;
} // namespace

ConnectionDialog::ConnectionDialog(const QString &connectionName, QWidget *parent,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new ConnectionDialogPrivate(this, connectionName))
{
    Q_D(ConnectionDialog);
    d->form.setupUi(this);
    d->form.lblServerMessage->clear();

    const DKNetClient client = DKNetClient::client(d->connectionName);
    d->form.cmbDriverNames->addItems(DKNetClient::drivers());
    // If the client's driver is not among the listed drivers, findText gives -1 and the combo box
    // shows no selection.
    d->form.cmbDriverNames->setCurrentIndex(d->form.cmbDriverNames->findText(
            client.driverName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    d->form.edtHostName->setText(client.hostName());
    showOptions(client.connectOptions());
    // Buttons and status start from whether the currently registered client is open.
    connectionStatusChanged(client.isOpen());
}

ConnectionDialog::~ConnectionDialog() = default;

void ConnectionDialog::connectionStatusChanged(bool connected)
{
    Q_D(ConnectionDialog);
    d->form.lblConnectionStatusIcon->setPixmap(
            QPixmap(connected ? QStringLiteral(":/dknetClient/Resources/png/small/ok.png")
                              : QStringLiteral(":/dknetClient/Resources/png/small/error.png")));
    d->form.lblConnectionStatus->setText(connected ? tr("Connected") : tr("Disconnected"));
    d->form.btnConnect->setEnabled(!connected);
    d->form.btnDisconnect->setEnabled(connected);
}

void ConnectionDialog::changeEvent(QEvent *event)
{
    Q_D(ConnectionDialog);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    QDialog::changeEvent(event);
}

void ConnectionDialog::on_btnConnect_clicked()
{
    Q_D(ConnectionDialog);
    d->form.lblServerMessage->clear();
    // addClient replaces any client already registered under this name, so an old client still
    // held elsewhere is disabled.
    DKNetClient client
            = DKNetClient::addClient(d->form.cmbDriverNames->currentText(), d->connectionName);
    client.setHostName(d->form.edtHostName->text());
    client.setConnectOptions(options());
    const bool connected = client.open();
    connectionStatusChanged(connected);
    if (connected)
        QTimer::singleShot(500, this, &QDialog::accept);
    else
        d->form.lblServerMessage->setText(client.lastError().text());
}

void ConnectionDialog::on_btnDisconnect_clicked()
{
    Q_D(ConnectionDialog);
    DKNetClient::client(d->connectionName).close();
    connectionStatusChanged(false);
}

// Entries "key=value" separated by commas; a piece without an inner "="
// names no option.
void ConnectionDialog::showOptions(const QString &options)
{
    Q_D(ConnectionDialog);
    QMap<QString, QString> values;
    const QStringList pieces = options.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const int equals = piece.indexOf(QLatin1Char('='));
        // Example: "a=1,b=,=c,d" keeps only a with value 1, because "b=" ends with "=", "=c" has
        // no key and "d" has no "=". Keys are trimmed, and a repeated key keeps its last value.
        if (equals <= 0 || piece.endsWith(QLatin1Char('=')))
            continue;
        values.insert(piece.left(equals).trimmed(), piece.mid(equals + 1).trimmed());
    }

    QTableWidget *table = d->form.tblOptions;
    // Rows come out sorted by key, in QMap order.
    table->setRowCount(values.size());
    int row = 0;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it, ++row) {
        table->setItem(row, keyColumn, new QTableWidgetItem(it.key()));
        table->setItem(row, valueColumn, new QTableWidgetItem(it.value()));
    }
}

QString ConnectionDialog::options() const
{
    Q_D(const ConnectionDialog);
    const QTableWidget *table = d->form.tblOptions;
    QStringList entries;
    for (int row = 0; row < table->rowCount(); ++row) {
        entries << table->item(row, keyColumn)->text() + QLatin1Char('=')
                        + table->item(row, valueColumn)->text();
    }
    // Joining with ", " round-trips through showOptions, which trims the added spaces. An empty
    // table gives an empty string.
    return entries.join(QLatin1String(", "));
}
