/*
 * Checks UpdateDialog from the outside by finding its child widgets by object name and reading
 * their texts, style sheets and enabled state after its public setters are called. The form's
 * structure is compared row by row against expected name and class pairs. Other tests cover
 * connection-state labels and colours, version comparison messages, filtering of download links,
 * opening the browser through UrlRecorder, the checkRequested signal, the Close button and the
 * German translation. Every test builds its own dialog, so no state carries from one test to the
 * next.
 */
#include "formcheck.h"
#include "hosttest.h"
#include "updatedialog.h"
#include "urlrecorder.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

// Each slot with a matching _data slot runs once per data row that QTest builds from it.
class tst_UpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
    void afterConstruction();
    void connectionState_data();
    void connectionState();
    void version_data();
    void version();
    void unknownVersionKeepsMessage();
    void errorMessage();
    void link_data();
    void link();
    void download();
    void checkShowsPendingFirst();
    void closeAccepts();
    void germanTexts();

private:
    // findChild searches all descendants by object name and yields nullptr when no child of the
    // requested type has that name.
    static QLabel *label(UpdateDialog &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QLatin1String(name));
    }
    static QPushButton *button(UpdateDialog &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }
};

// Each pair gives an object name and the class that object must have in the dialog's form, one
// data row per pair for formObjects.
void tst_UpdateDialog::formObjects_data()
{
    addFormObjectRows({
            {"UpdateDialogClass", "UpdateDialog"},
            {"gridLayout_2", "QGridLayout"},
            {"frmUpdate", "QFrame"},
            {"buttonBox", "QDialogButtonBox"},
            {"gridLayout_3", "QGridLayout"},
            {"lblUpdate", "QLabel"},
            {"verticalLayout", "QVBoxLayout"},
            {"lblUpdateIcon", "QLabel"},
            {"frmUpdateInfo", "QFrame"},
            {"gridLayout", "QGridLayout"},
            {"lblUpdateConnection", "QLabel"},
            {"btnCheckUpdate", "QPushButton"},
            {"label_3", "QLabel"},
            {"lblUpdateVersion", "QLabel"},
            {"btnDownload", "QPushButton"},
            {"lblMessage", "QLabel"},
    });
}

void tst_UpdateDialog::formObjects()
{
    UpdateDialog dialog;
    // Runs once per row of formObjects_data against a freshly built dialog.
    verifyFormObject(&dialog);
}

void tst_UpdateDialog::afterConstruction()
{
    UpdateDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Rotavis"));
    QCOMPARE(label(dialog, "lblUpdate")->text(), QStringLiteral("Rotavis Update Server"));
    QCOMPARE(label(dialog, "lblUpdateConnection")->text(), QStringLiteral("Server Status"));
    QCOMPARE(label(dialog, "label_3")->text(), QStringLiteral("Available Version"));
    QCOMPARE(button(dialog, "btnCheckUpdate")->text(), QStringLiteral("Check"));
    QCOMPARE(button(dialog, "btnCheckUpdate")->minimumWidth(), 150);
    QCOMPARE(button(dialog, "btnDownload")->text(), QStringLiteral("Download Installer..."));
    // The download button stays disabled until setLink accepts an address.
    QVERIFY(!button(dialog, "btnDownload")->isEnabled());
    QVERIFY(label(dialog, "lblUpdateVersion")->text().isEmpty());
    QVERIFY(label(dialog, "lblMessage")->text().isEmpty());
    // pixmap(Qt::ReturnByValue) returns a copy, which is null when no icon was set on the label.
    QVERIFY(!label(dialog, "lblUpdateIcon")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(label(dialog, "lblUpdateIcon")->width(), 100);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("frmUpdate"))->minimumWidth(), 600);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->standardButtons(), QDialogButtonBox::Close);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized by the user.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(dialog.link().isEmpty());
}

// The state column is the raw int handed to setConnectionState. Rows 0 to 3 are the named states,
// while 7 and -1 show that out-of-range values are not rejected but shown as unknown with their
// number, in red. Expected texts are compared verbatim.
void tst_UpdateDialog::connectionState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::newRow("pending") << 0 << QStringLiteral("Update-Server Status: Pending")
                             << QStringLiteral("color: rgb(255, 130, 0);");
    QTest::newRow("offline") << 1 << QStringLiteral("Update-Server Status: Offline")
                             << QStringLiteral("color: rgb(255, 0, 0);");
    QTest::newRow("error") << 2 << QStringLiteral("Update-Server Status: Online with error")
                           << QStringLiteral("color: rgb(255, 0, 0);");
    QTest::newRow("online") << 3 << QStringLiteral("Updater-Server Status: Online")
                            << QStringLiteral("color: rgb(0, 130, 0);");
    QTest::newRow("unknown") << 7 << QStringLiteral("Updater-Server Status: Unknown (7)")
                             << QStringLiteral("color: rgb(255, 0, 0);");
    QTest::newRow("negative") << -1 << QStringLiteral("Updater-Server Status: Unknown (-1)")
                              << QStringLiteral("color: rgb(255, 0, 0);");
}

void tst_UpdateDialog::connectionState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, style);
    UpdateDialog dialog;
    // The version is set first so the test also proves that any state change clears the version
    // and message labels.
    dialog.setVersion(2, 2, 5);
    dialog.setConnectionState(state);
    QCOMPARE(label(dialog, "lblUpdateConnection")->text(), text);
    QCOMPARE(label(dialog, "lblUpdateConnection")->styleSheet(), style);
    QVERIFY(label(dialog, "lblUpdateVersion")->text().isEmpty());
    QVERIFY(label(dialog, "lblMessage")->text().isEmpty());
}

// The rows imply a comparison against 2.2.4. For 2.3.0 the minor part 3 beats 2, so it is newer;
// for 2.1.9 the minor part 1 loses to 2, so it is ahead even though patch 9 exceeds 4.
void tst_UpdateDialog::version_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");

    const QString newer
            = QStringLiteral("Please download and install the latest Rotavis installer.");
    const QString same = QStringLiteral("Your Rotavis installation is already the latest version.");
    const QString ahead = QStringLiteral("You are already ahead.");
    QTest::newRow("2.2.5") << 2 << 2 << 5 << QStringLiteral("2.2.5") << newer;
    QTest::newRow("2.3.0") << 2 << 3 << 0 << QStringLiteral("2.3.0") << newer;
    QTest::newRow("3.0.0") << 3 << 0 << 0 << QStringLiteral("3.0.0") << newer;
    QTest::newRow("2.2.4") << 2 << 2 << 4 << QStringLiteral("2.2.4") << same;
    QTest::newRow("2.1.9") << 2 << 1 << 9 << QStringLiteral("2.1.9") << ahead;
    QTest::newRow("1.9.9") << 1 << 9 << 9 << QStringLiteral("1.9.9") << ahead;
    // A zero major part, or any negative part, makes the version unknown and leaves the message
    // empty.
    QTest::newRow("major 0") << 0 << 9 << 9 << QStringLiteral("Unknown") << QString();
    QTest::newRow("negative minor") << 3 << -1 << 0 << QStringLiteral("Unknown") << QString();
    QTest::newRow("negative patch") << 3 << 0 << -1 << QStringLiteral("Unknown") << QString();
}

void tst_UpdateDialog::version()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    UpdateDialog dialog;
    // The state is set first because setting a state clears the labels that setVersion fills.
    dialog.setConnectionState(UpdateDialog::Online);
    dialog.setVersion(major, minor, patch);
    QCOMPARE(label(dialog, "lblUpdateVersion")->text(), shown);
    QCOMPARE(label(dialog, "lblMessage")->text(), message);
}

// An unknown version replaces only the version label; the message from the earlier known version
// stays.
void tst_UpdateDialog::unknownVersionKeepsMessage()
{
    UpdateDialog dialog;
    dialog.setVersion(2, 2, 5);
    dialog.setVersion(0, 0, 0);
    QCOMPARE(label(dialog, "lblUpdateVersion")->text(), QStringLiteral("Unknown"));
    QCOMPARE(label(dialog, "lblMessage")->text(),
             QStringLiteral("Please download and install the latest Rotavis installer."));
}

void tst_UpdateDialog::errorMessage()
{
    UpdateDialog dialog;
    dialog.setConnectionState(UpdateDialog::OnlineWithError);
    // The label's text() returns the string exactly as set, so the markup is compared as raw
    // characters.
    dialog.setErrorMessage(QStringLiteral("<b>maintenance</b> until noon"));
    QCOMPARE(label(dialog, "lblMessage")->text(), QStringLiteral("<b>maintenance</b> until noon"));
    QVERIFY(label(dialog, "lblUpdateVersion")->text().isEmpty());
}

// Only absolute http and https addresses enable the download button; empty, file, javascript and
// relative addresses are refused.
void tst_UpdateDialog::link_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1/dl/rotavis.tar") << true;
    QTest::newRow("https") << QStringLiteral("https://example.org/rotavis.dmg") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("file") << QStringLiteral("file:///bin/sh") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("relative") << QStringLiteral("dl/rotavis.tar") << false;
}

void tst_UpdateDialog::link()
{
    QFETCH(QString, address);
    QFETCH(bool, enabled);
    UpdateDialog dialog;
    dialog.setLink(address);
    QCOMPARE(button(dialog, "btnDownload")->isEnabled(), enabled);
    // A refused address is not stored, so link() then returns an empty string rather than the
    // refused value.
    QCOMPARE(dialog.link(), enabled ? address : QString());

    // Later states leave the address and the button as the last link left them.
    dialog.setConnectionState(UpdateDialog::Offline);
    QCOMPARE(button(dialog, "btnDownload")->isEnabled(), enabled);
}

void tst_UpdateDialog::download()
{
    // browser.opened collects every URL the dialog asks to open, in order.
    UrlRecorder browser;
    UpdateDialog dialog;
    dialog.setLink(QStringLiteral("http://127.0.0.1:8080/dl/rotavis.tar"));
    button(dialog, "btnDownload")->click();
    QCOMPARE(browser.opened,
             QList<QUrl>({QUrl(QStringLiteral("http://127.0.0.1:8080/dl/rotavis.tar"))}));

    // A link that is not a web address never reaches the browser.
    dialog.setLink(QStringLiteral("file:///bin/sh"));
    // The button is disabled after a refused link, and click() does nothing on a disabled button.
    // The slot is therefore invoked directly to prove that the slot itself refuses the address.
    QMetaObject::invokeMethod(&dialog, "on_btnDownload_clicked");
    QCOMPARE(browser.opened.size(), 1);
}

void tst_UpdateDialog::checkShowsPendingFirst()
{
    UpdateDialog dialog;
    dialog.setConnectionState(UpdateDialog::Online);
    dialog.setVersion(2, 2, 5);
    QString shownWhenAsked;
    // The connection is direct and in the same thread, so the lambda runs during the emit and sees
    // the labels exactly as they were when the signal fired.
    connect(&dialog, &UpdateDialog::checkRequested, this, [&] {
        shownWhenAsked = label(dialog, "lblUpdateConnection")->text();
        QVERIFY(label(dialog, "lblUpdateVersion")->text().isEmpty());
        QVERIFY(label(dialog, "lblMessage")->text().isEmpty());
    });
    QSignalSpy asked(&dialog, &UpdateDialog::checkRequested);
    button(dialog, "btnCheckUpdate")->click();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(shownWhenAsked, QStringLiteral("Update-Server Status: Pending"));
    QCOMPARE(label(dialog, "lblUpdateConnection")->styleSheet(),
             QStringLiteral("color: rgb(255, 130, 0);"));
}

void tst_UpdateDialog::closeAccepts()
{
    UpdateDialog dialog;
    // Close carries the reject role in QDialogButtonBox, so a single accepted emission shows the
    // dialog wires it to accept.
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QCOMPARE(accepted.count(), 1);
}

void tst_UpdateDialog::germanTexts()
{
    UpdateDialog dialog;
    dialog.setConnectionState(UpdateDialog::Online);
    dialog.setVersion(2, 2, 5);
    // The version number is exempt because digits are not translated. Any other text that stays
    // English is returned and listed in the failure message.
    const QStringList left = textsLeftInEnglish(&dialog, {QStringLiteral("2.2.5")});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));
    // Switching back shows the same result in English again.
    QCOMPARE(label(dialog, "lblUpdateConnection")->text(),
             QStringLiteral("Updater-Server Status: Online"));
    // The message must also return to English, not only the status line.
    QCOMPARE(label(dialog, "lblMessage")->text(),
             QStringLiteral("Please download and install the latest Rotavis installer."));
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
HOST_TEST_MAIN(tst_UpdateDialog)
#include "tst_updatedialog.moc"
