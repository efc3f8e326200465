/*
 * Tests ConnectionDialog against the local service. Through ServiceWidgetTest, every test function
 * starts with a fresh service and an open default connection. dialog() builds a dialog for the
 * default connection and makes it the tested widget. Each test holds the returned owner in a
 * local, so the dialog lives until the test ends. The checks cover the driver, host and options
 * the dialog shows, connecting, a failed connect, disconnecting, and the modal path through
 * showConfigDialog() with the driver it stores.
 */
#include "connectiondialog.h"
#include "servicefixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using Options = QMap<QString, QString>;

class tst_ConnectionDialog : public ServiceWidgetTest
{
    Q_OBJECT

private slots:
    void showsTheConnection();
    void options_data();
    void options();
    void unknownDriverSelectsNothing();
    void connectAndClose();
    void failedConnectShowsTheError();
    void disconnect();
    void showConfigDialogStoresTheDriver();

private:
    std::unique_ptr<ConnectionDialog> dialog();
    Options shownOptions() const;
    void checkStatus(bool connected) const;

    // Points into the dialog owned by the pointer that dialog() returned; it is usable only while
    // that owner lives.
    ConnectionDialog *m_dialog = nullptr;
};

std::unique_ptr<ConnectionDialog> tst_ConnectionDialog::dialog()
{
    auto dialog = std::make_unique<ConnectionDialog>(QLatin1String(DKNetClient::defaultConnection));
    m_dialog = dialog.get();
    setTestedWidget(m_dialog);
    return dialog;
}

Options tst_ConnectionDialog::shownOptions() const
{
    // Column 0 holds keys and column 1 values; a key that appears twice keeps its last row.
    const auto *table = child<QTableWidget>("tblOptions");
    Options options;
    for (int row = 0; row < table->rowCount(); ++row)
        options.insert(table->item(row, 0)->text(), table->item(row, 1)->text());
    return options;
}

void tst_ConnectionDialog::checkStatus(bool connected) const
{
    // The label's icon is compared as an image against the resource icon. The connect and
    // disconnect buttons must always be enabled opposite to each other.
    const QString icon = connected ? QStringLiteral(":/dknetClient/Resources/png/small/ok.png")
                                   : QStringLiteral(":/dknetClient/Resources/png/small/error.png");
    QCOMPARE(child<QLabel>("lblConnectionStatusIcon")->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(icon).toImage());
    QCOMPARE(child<QLabel>("lblConnectionStatus")->text(),
             connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
    QCOMPARE(child<QPushButton>("btnConnect")->isEnabled(), !connected);
    QCOMPARE(child<QPushButton>("btnDisconnect")->isEnabled(), connected);
}

void tst_ConnectionDialog::showsTheConnection()
{
    const auto owner = dialog();
    QCOMPARE(child<QComboBox>("cmbDriverNames")->currentText(), QStringLiteral("DKNMWDriver"));
    // reset() set this host name on the connection, and the dialog shows it unchanged.
    QCOMPARE(child<QLineEdit>("edtHostName")->text(), m_fixture.hostWithPort());
    QCOMPARE(child<QLabel>("lblServerMessage")->text(), QString());
    checkStatus(true);
}

void tst_ConnectionDialog::options_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("shown");

    QTest::newRow("blanks around") << "a=1, b = 2" << Options{{"a", "1"}, {"b", "2"}};
    // An empty key, an empty value and a part without an equals sign are all dropped; a value is
    // split at its first equals sign, so "k=v=w" gives key k and value "v=w".
    QTest::newRow("no inner equals sign") << "=x,y=,z,k=v=w" << Options{{"k", "v=w"}};
    QTest::newRow("repeated key") << "a=1,a=2" << Options{{"a", "2"}};
    QTest::newRow("empty") << "" << Options();
}

void tst_ConnectionDialog::options()
{
    QFETCH(QString, text);
    QFETCH(Options, shown);
    ServiceFixture::client().setConnectOptions(text);
    const auto owner = dialog();
    QCOMPARE(shownOptions(), shown);
}

void tst_ConnectionDialog::unknownDriverSelectsNothing()
{
    // Registers the default connection again with an unknown driver and does not open it, so no
    // driver is selected even though the list still has entries.
    DKNetClient::addClient(QStringLiteral("NoSuchDriver"), DKNetClient::defaultConnection);
    const auto owner = dialog();
    QCOMPARE(child<QComboBox>("cmbDriverNames")->currentIndex(), -1);
    QVERIFY(child<QComboBox>("cmbDriverNames")->count() > 0);
    checkStatus(false);
}

void tst_ConnectionDialog::connectAndClose()
{
    ServiceFixture::client().setConnectOptions(QStringLiteral("a=1, b = 2"));
    // Closed, so the dialog starts disconnected with options written with blanks.
    ServiceFixture::client().close();
    const auto owner = dialog();
    QSignalSpy accepted(m_dialog, &QDialog::accepted);
    child<QLineEdit>("edtHostName")->setText(m_fixture.hostWithPort());

    QTest::mouseClick(child<QPushButton>("btnConnect"), Qt::LeftButton);
    checkStatus(true);
    const DKNetClient connection = ServiceFixture::client();
    QVERIFY(connection.isOpen());
    QCOMPARE(connection.hostName(), m_fixture.hostWithPort());
    // After connecting, the blanks around the equals sign are gone but the one after the comma
    // stays.
    QCOMPARE(connection.connectOptions(), QStringLiteral("a=1, b=2"));
    QCOMPARE(child<QLabel>("lblServerMessage")->text(), QString());
    // accepted is emitted some time after the click, so the spy waits for it for up to 2000 ms.
    QVERIFY(accepted.wait(2000));
    // The dialog itself stores nothing.
    QVERIFY(!QSettings().contains(QStringLiteral("dkNetClient/dkn_default_connection/driverType")));
}

void tst_ConnectionDialog::failedConnectShowsTheError()
{
    ServiceFixture::client().close();
    const auto owner = dialog();
    // Port 1 on the local host, which this service does not listen on.
    child<QLineEdit>("edtHostName")->setText(QStringLiteral("localhost:1/"));

    QTest::mouseClick(child<QPushButton>("btnConnect"), Qt::LeftButton);
    checkStatus(false);
    const DKNetClient connection = ServiceFixture::client();
    QVERIFY(!connection.isOpen());
    // The label shows exactly the connection's last error text, and that text is not empty.
    QCOMPARE(child<QLabel>("lblServerMessage")->text(), connection.lastError().text());
    QVERIFY(!connection.lastError().text().isEmpty());
}

void tst_ConnectionDialog::disconnect()
{
    const auto owner = dialog();
    QVERIFY(ServiceFixture::client().isOpen());
    checkStatus(true);
    QTest::mouseClick(child<QPushButton>("btnDisconnect"), Qt::LeftButton);
    checkStatus(false);
    QVERIFY(!ServiceFixture::client().isOpen());
}

void tst_ConnectionDialog::showConfigDialogStoresTheDriver()
{
    ServiceFixture::client().close();
    const QString host = m_fixture.hostWithPort();
    QPointer<ConnectionDialog> shown;
    bool found = false;
    // showConfigDialog() runs a modal loop; this zero-delay timer fires inside that loop and
    // drives the dialog from there.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ConnectionDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog;
        found = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("edtHostName"))->setText(host);
        auto *connect = dialog->findChild<QPushButton *>(QStringLiteral("btnConnect"));
        QTest::mouseClick(connect, Qt::LeftButton);
        // A failed connect leaves the dialog open; end it for the checks below.
        if (connect->isEnabled())
            dialog->reject();
    });
    ServiceFixture::client().showConfigDialog();
    // Shown, and deleted once closed.
    QVERIFY(found);
    QVERIFY(!shown);
    // The driver is stored only on this path, unlike in connectAndClose where the dialog alone
    // stores nothing.
    QCOMPARE(QSettings().value(QStringLiteral("dkNetClient/dkn_default_connection/driverType")),
             QVariant(QStringLiteral("DKNMWDriver")));
    QVERIFY(ServiceFixture::client().isOpen());
}

QTEST_MAIN(tst_ConnectionDialog)
#include "tst_connectiondialog.moc"
