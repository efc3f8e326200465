#include "connectiondialog.h"

#include "dknetclient.h"
#include "ui_connectiondialog.h"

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
    , m_form(new Ui::ConnectionDlg)
    , m_connectionName(connectionName)
{
    m_form->setupUi(this);
    m_form->lblServerMessage->clear();

    const DKNetClient client = DKNetClient::client(m_connectionName);
    m_form->cmbDriverNames->addItems(DKNetClient::drivers());
    m_form->cmbDriverNames->setCurrentIndex(m_form->cmbDriverNames->findText(
            client.driverName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_form->edtHostName->setText(client.hostName());
    showOptions(client.connectOptions());
    connectionStatusChanged(client.isOpen());
}

ConnectionDialog::~ConnectionDialog() = default;

void ConnectionDialog::connectionStatusChanged(bool connected)
{
    m_form->lblConnectionStatusIcon->setPixmap(
            QPixmap(connected ? QStringLiteral(":/dknetClient/Resources/png/small/ok.png")
                              : QStringLiteral(":/dknetClient/Resources/png/small/error.png")));
    m_form->lblConnectionStatus->setText(connected ? tr("Connected") : tr("Disconnected"));
    m_form->btnConnect->setEnabled(!connected);
    m_form->btnDisconnect->setEnabled(connected);
}

void ConnectionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}

void ConnectionDialog::on_btnConnect_clicked()
{
    m_form->lblServerMessage->clear();
    DKNetClient client
            = DKNetClient::addClient(m_form->cmbDriverNames->currentText(), m_connectionName);
    client.setHostName(m_form->edtHostName->text());
    client.setConnectOptions(options());
    const bool connected = client.open();
    connectionStatusChanged(connected);
    if (connected)
        QTimer::singleShot(500, this, &QDialog::accept);
    else
        m_form->lblServerMessage->setText(client.lastError().text());
}

void ConnectionDialog::on_btnDisconnect_clicked()
{
    DKNetClient::client(m_connectionName).close();
    connectionStatusChanged(false);
}

// Entries "key=value" separated by commas; a piece without an inner "="
// names no option.
void ConnectionDialog::showOptions(const QString &options)
{
    QMap<QString, QString> values;
    const QStringList pieces = options.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const int equals = piece.indexOf(QLatin1Char('='));
        if (equals <= 0 || piece.endsWith(QLatin1Char('=')))
            continue;
        values.insert(piece.left(equals).trimmed(), piece.mid(equals + 1).trimmed());
    }

    QTableWidget *table = m_form->tblOptions;
    table->setRowCount(values.size());
    int row = 0;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it, ++row) {
        table->setItem(row, keyColumn, new QTableWidgetItem(it.key()));
        table->setItem(row, valueColumn, new QTableWidgetItem(it.value()));
    }
}

QString ConnectionDialog::options() const
{
    const QTableWidget *table = m_form->tblOptions;
    QStringList entries;
    for (int row = 0; row < table->rowCount(); ++row) {
        entries << table->item(row, keyColumn)->text() + QLatin1Char('=')
                        + table->item(row, valueColumn)->text();
    }
    return entries.join(QLatin1String(", "));
}
