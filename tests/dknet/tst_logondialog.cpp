/*
 * Drives the logon dialog against the simulated service from ServiceWidgetTest. Each slot builds a
 * dialog on the default connection through showDialog and fills its widgets by object name. It
 * then reads back labels, style sheets, enabled tabs, the remembered users in QSettings and the
 * requests the service received. Message boxes go to a RecordingPrompts object, which records each
 * box's icon, title, text and parent size. Only messageBoxesShowPlainText and
 * showLoginDialogRunsTheDialog open real modal windows, and they close them from a timer. cleanup
 * destroys the dialog after every slot, so the next slot starts without one.
 */
#include "dknetdriver.h"
#include "logondialog.h"
#include "servicefixture.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// These are the style sheets the dialog puts on its message labels: red for refusals, green for
// success, and orange when a request went through but its mail failed.
const QString Red = QStringLiteral("color: rgb(170, 0, 0);");
const QString Green = QStringLiteral("color: rgb(0, 170, 0);");
const QString Orange = QStringLiteral("color: rgb(208, 112, 0);");

// The settings group where the dialog remembers users for the default connection. storeUsers and
// storedUsers both use it, so they read and write the same place the dialog reads.
QString usersGroup()
{
    return QStringLiteral("dkNetClient/%1/LogonDialog")
            .arg(QLatin1String(DKNetClient::defaultConnection));
}

void storeUsers(const QStringList &users)
{
    QSettings settings;
    settings.beginGroup(usersGroup());
    // The order given is the order the dialog lists the users, and the first one becomes the
    // current entry, as showWithKnownUser checks.
    settings.beginWriteArray(QStringLiteral("Users"), users.size());
    for (int i = 0; i < users.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("userName"), users.at(i));
    }
    settings.endArray();
}

QStringList storedUsers()
{
    QSettings settings;
    settings.beginGroup(usersGroup());
    QStringList users;
    // beginReadArray returns the stored count, which is zero when no array exists, so a missing
    // list gives an empty QStringList.
    const int count = settings.beginReadArray(QStringLiteral("Users"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        users << settings.value(QStringLiteral("userName")).toString();
    }
    return users;
}

} // namespace

class tst_LogonDialog : public ServiceWidgetTest
{
    Q_OBJECT

private slots:
    void cleanup();

    void showWithoutKnownUsers();
    void showWithKnownUser();
    void connectionErrorBox();
    void opensAtItsLaidOutSize();
    void thirdFailureOffersRecovery();
    void successfulLogOn();
    void returnInPasswordLogsOn();
    void logOff();
    void changePassword_data();
    void changePassword();
    void createAccount_data();
    void createAccount();
    void recoverPassword_data();
    void recoverPassword();
    void clearEntries();
    void logoTogglesVersions();
    void messageBoxesShowPlainText();
    void showLoginDialogRunsTheDialog();

private:
    // The dialog on the default connection, shown, its queued boxes answered.
    void showDialog();
    void logIn(const QString &user, const QString &password);
    // Finds a tab by its page's object name, not by its index, so reordering the tabs in the form
    // does not change what is checked.
    bool tabEnabled(const char *name) const;

    // Owned here so that cleanup can destroy the dialog between slots. m_prompts is handed to the
    // dialog in showDialog and is never deleted here.
    std::unique_ptr<LogonDialog> m_dialog;
    RecordingPrompts *m_prompts = nullptr;
};

void tst_LogonDialog::cleanup()
{
    m_dialog.reset();
}

void tst_LogonDialog::showDialog()
{
    m_dialog = std::make_unique<LogonDialog>(QLatin1String(DKNetClient::defaultConnection));
    setTestedWidget(m_dialog.get());
    // The recorder must be in place before show, because the dialog raises the server message or a
    // connection error as it first appears.
    m_prompts = new RecordingPrompts;
    m_dialog->setPrompts(m_prompts);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Runs the work queued by the first show, such as the server message, before the slot starts
    // its checks.
    QCoreApplication::processEvents();
}

void tst_LogonDialog::logIn(const QString &user, const QString &password)
{
    // Sets the editable combo's text instead of choosing an item, so the helper also works for
    // names that are not remembered.
    child<QComboBox>("cmbUsername")->setCurrentText(user);
    child<QLineEdit>("edtPassword")->setText(password);
    QTest::mouseClick(child<QPushButton>("btnLogin"), Qt::LeftButton);
}

bool tst_LogonDialog::tabEnabled(const char *name) const
{
    const auto *tabs = child<QTabWidget>("tabWidget");
    return tabs->isTabEnabled(tabs->indexOf(child<QWidget>(name)));
}

void tst_LogonDialog::showWithoutKnownUsers()
{
    showDialog();
    // The shared client for the default connection; the version labels must echo its driver and
    // server version.
    const DKNetClient client = ServiceFixture::client();

    QCOMPARE(child<QComboBox>("cmbUsername")->currentText(), QString());
    QCOMPARE(m_dialog->focusWidget(), child<QComboBox>("cmbUsername"));
    QCOMPARE(child<QLabel>("lblLoginStatus")->text(), QStringLiteral("User logged out"));
    QCOMPARE(child<QLabel>("lblCurrentUserName")->text(), QString());
    QVERIFY(!child<QPushButton>("btnLogout")->isEnabled());
    QVERIFY(tabEnabled("tabLogin"));
    QVERIFY(tabEnabled("tabCreateAccount"));
    QVERIFY(!tabEnabled("tabChangePassword"));
    QVERIFY(child<QPushButton>("btnRecoverPassword")->isHidden());
    QVERIFY(child<QFrame>("frmComVersion")->isHidden());
    QCOMPARE(child<QLabel>("lblClientVersion")->text(),
             QStringLiteral("1.0.7 using DKNMWDriver(dkn_default_connection)"));
    QCOMPARE(child<QLabel>("lblDriverVersion")->text(), client.driver()->versionString());
    QCOMPARE(child<QLabel>("lblServerVersion")->text(), client.serverVersion());
    // Plain text, so markup coming from the server is shown literally.
    QCOMPARE(child<QLabel>("lblServerVersion")->textFormat(), Qt::PlainText);

    // The service's message, once the dialog is on screen.
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Information);
    QCOMPARE(m_prompts->messages.first().title, QStringLiteral("Server Message"));
    QCOMPARE(m_prompts->messages.first().text, client.serverMessage());
}

void tst_LogonDialog::showWithKnownUser()
{
    // With two remembered users, the first fills the combo and focus goes straight to the password
    // field.
    storeUsers({QStringLiteral("first@example.com"), QStringLiteral("second@example.com")});
    showDialog();
    QCOMPARE(child<QComboBox>("cmbUsername")->count(), 2);
    QCOMPARE(child<QComboBox>("cmbUsername")->currentText(), QStringLiteral("first@example.com"));
    QCOMPARE(m_dialog->focusWidget(), child<QLineEdit>("edtPassword"));
}

void tst_LogonDialog::connectionErrorBox()
{
    // Closes the shared client and points it at a host that is not the simulated service, so
    // opening the dialog fails to connect.
    DKNetClient connection = ServiceFixture::client();
    connection.close();
    connection.setHostName(QStringLiteral("localhost:1/"));
    showDialog();

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts->messages.first().title, QStringLiteral("Connection Error"));
    QCOMPARE(m_prompts->messages.first().text,
             QStringLiteral("Sorry,\n\nbut you are not connected to the Quenlor Network.\n"
                            "Please try again later."));
    QCOMPARE(child<QLabel>("lblLoginStatus")->text(), QStringLiteral("User logged out"));
    // Laid out already while the box is open: the window clips nothing of its form.
    QCOMPARE(m_prompts->messages.first().parentSize, m_dialog->sizeHint());
}

// A window system that takes the first geometry as given keeps it until the
// first relayout, which the boxes of the first show hold off.
void tst_LogonDialog::opensAtItsLaidOutSize()
{
    // Checked without showing the dialog: the constructor itself must already give the dialog its
    // layout's size.
    const LogonDialog dialog(QLatin1String(DKNetClient::defaultConnection));
    QCOMPARE(dialog.size(), dialog.sizeHint());
}

void tst_LogonDialog::thirdFailureOffersRecovery()
{
    showDialog();
    auto *recover = child<QPushButton>("btnRecoverPassword");
    auto *message = child<QLabel>("lblLoginMessage");
    const QString login = QLatin1String(NetSimSample::Login);

    // After the first failure, focus is in the password field with the wrong password selected, so
    // typing replaces it. The recovery button appears only from the third failure on and stays
    // after a fourth.
    logIn(login, QStringLiteral("wrong"));
    QCOMPARE(message->text(),
             QStringLiteral("Authentication failed! Wrong password or user not activated."));
    QCOMPARE(m_dialog->focusWidget(), child<QLineEdit>("edtPassword"));
    QCOMPARE(child<QLineEdit>("edtPassword")->selectedText(), QStringLiteral("wrong"));
    logIn(login, QStringLiteral("wrong"));
    QVERIFY(recover->isHidden());
    logIn(login, QStringLiteral("wrong"));
    QVERIFY(!recover->isHidden());
    logIn(login, QStringLiteral("wrong"));
    QVERIFY(!recover->isHidden());

    // A new user name starts the count again.
    child<QComboBox>("cmbUsername")->setCurrentText(QStringLiteral("other@example.com"));
    QVERIFY(recover->isHidden());
    QCOMPARE(message->text(), QString());
    // Two failures under the new name keep the button hidden, which shows the count restarted
    // rather than carrying over the earlier four.
    for (int attempt = 0; attempt < 2; ++attempt)
        logIn(QStringLiteral("other@example.com"), QStringLiteral("wrong"));
    QVERIFY(recover->isHidden());
    logIn(QStringLiteral("other@example.com"), QStringLiteral("wrong"));
    QVERIFY(!recover->isHidden());
    // A failed log-on never adds the name to the remembered users.
    QVERIFY(storedUsers().isEmpty());
}

void tst_LogonDialog::successfulLogOn()
{
    const QString login = QLatin1String(NetSimSample::Login);
    // The login stands second in the stored list. After a successful log-on it moves to the front
    // and the others keep their order.
    storeUsers({QStringLiteral("x@example.com"), login, QStringLiteral("y@example.com")});
    showDialog();
    QSignalSpy accepted(m_dialog.get(), &QDialog::accepted);

    logIn(login, QLatin1String(NetSimSample::Password));
    QCOMPARE(
            storedUsers(),
            QStringList({login, QStringLiteral("x@example.com"), QStringLiteral("y@example.com")}));
    QCOMPARE(child<QLabel>("lblLoginStatus")->text(), QStringLiteral("User logged in"));
    QCOMPARE(child<QLabel>("lblCurrentUserName")->text(), login);
    QVERIFY(child<QPushButton>("btnLogout")->isEnabled());
    QVERIFY(!tabEnabled("tabLogin"));
    QVERIFY(!tabEnabled("tabCreateAccount"));
    QVERIFY(tabEnabled("tabChangePassword"));

    // accepted is not emitted at once. The dialog first shows its logged-in state and accepts
    // later, within the two seconds waited here.
    QCOMPARE(accepted.size(), 0);
    QVERIFY(accepted.wait(2000));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void tst_LogonDialog::returnInPasswordLogsOn()
{
    showDialog();
    child<QComboBox>("cmbUsername")->setCurrentText(QLatin1String(NetSimSample::Login));
    auto *password = child<QLineEdit>("edtPassword");
    password->setText(QLatin1String(NetSimSample::Password));
    // Return in the password field alone must log on, and the request count shows the log-on is
    // sent exactly once.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(ServiceFixture::client().isAuthenticated());
    QCOMPARE(m_fixture.requests(QStringLiteral("authenticate")).size(), 1);
}

void tst_LogonDialog::logOff()
{
    // Logs on before the dialog exists, so the dialog must open in its logged-in state.
    QVERIFY(m_fixture.logOn());
    showDialog();
    QCOMPARE(child<QLabel>("lblCurrentUserName")->text(), QLatin1String(NetSimSample::Login));
    // Leaves a stale message on the change-password tab, which logging off must clear.
    child<QLabel>("lblChangePasswordMessage")->setText(QStringLiteral("left over"));

    QTest::mouseClick(child<QPushButton>("btnLogout"), Qt::LeftButton);
    QVERIFY(!ServiceFixture::client().isAuthenticated());
    QCOMPARE(child<QLabel>("lblLoginStatus")->text(), QStringLiteral("User logged out"));
    QVERIFY(tabEnabled("tabLogin"));
    QVERIFY(tabEnabled("tabCreateAccount"));
    QVERIFY(!tabEnabled("tabChangePassword"));
    QVERIFY(!child<QPushButton>("btnLogout")->isEnabled());
    QCOMPARE(child<QLabel>("lblChangePasswordMessage")->text(), QString());
}

void tst_LogonDialog::changePassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("sent");

    const QString password = QLatin1String(NetSimSample::Password);
    // The rows show the order of the checks. A mismatch is reported before the length, seven
    // characters is too short and eight is enough. Refusals made locally send nothing. Only the
    // service can tell that the current password is wrong, so that row does send a request.
    QTest::newRow("mismatch before length") << password << "short"
                                            << "other"
                                            << "The passwords don't match." << Red << false;
    QTest::newRow("seven characters") << password << "1234567"
                                      << "1234567"
                                      << "Your password is too short." << Red << false;
    QTest::newRow("eight characters") << password << "12345678"
                                      << "12345678"
                                      << "Password changed successfully." << Green << true;
    QTest::newRow("wrong current password")
            << "nope"
            << "12345678"
            << "12345678"
            << "Your current password is not correct." << Red << true;
}

void tst_LogonDialog::changePassword()
{
    QFETCH(QString, current);
    QFETCH(QString, changed);
    QFETCH(QString, repeated);
    QFETCH(QString, message);
    QFETCH(QString, style);
    QFETCH(bool, sent);
    QVERIFY(m_fixture.logOn());
    showDialog();

    child<QLineEdit>("edtChangePasswordCurrent")->setText(current);
    child<QLineEdit>("edtChangePasswordNew")->setText(changed);
    child<QLineEdit>("edtChangePasswordNewRepeat")->setText(repeated);
    // Return in the last field submits the form.
    QTest::keyClick(child<QLineEdit>("edtChangePasswordNewRepeat"), Qt::Key_Return);
    QCOMPARE(child<QLabel>("lblChangePasswordMessage")->text(), message);
    QCOMPARE(child<QLabel>("lblChangePasswordMessage")->styleSheet(), style);
    QCOMPARE(m_fixture.requests(QStringLiteral("changePassword")).size(), sent ? 1 : 0);
}

void tst_LogonDialog::createAccount_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("mailFails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("style");

    const QString invalid = QStringLiteral("Please enter a valid eMail address as Login.");
    const QString created = QStringLiteral("Account created. Please check your mails to activate!");
    const QString good = QStringLiteral("12345678");
    // Login rules shown by the rows: three or four letters after the last dot are accepted, one or
    // five are refused, case does not matter, and no other text may come before or after the
    // address.
    QTest::newRow("four letters after the dot")
            << "new@example.info" << good << good << false << created << Green;
    QTest::newRow("upper case") << "New.Pilot@Example.COM" << good << good << false << created
                                << Green;
    QTest::newRow("five letters after the dot")
            << "new@example.museu" << good << good << false << invalid << Red;
    QTest::newRow("one letter after the dot")
            << "new@example.c" << good << good << false << invalid << Red;
    QTest::newRow("text before") << "mail new@example.com" << good << good << false << invalid
                                 << Red;
    QTest::newRow("text after") << "new@example.com now" << good << good << false << invalid << Red;
    QTest::newRow("mismatch") << "new@example.com" << good << "12345679" << false
                              << "The passwords don't match." << Red;
    QTest::newRow("seven characters") << "new@example.com"
                                      << "1234567"
                                      << "1234567" << false << "Your password is too short." << Red;
    // Only the service knows a login is taken, so this red row still sends a request.
    QTest::newRow("login taken") << QString::fromLatin1(NetSimSample::Login) << good << good
                                 << false << "This login is already in use." << Red;
    QTest::newRow("mail failed")
            << "new@example.com" << good << good << true
            << "Account created, but sending mail failed. Please contact support." << Orange;
}

void tst_LogonDialog::createAccount()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(bool, mailFails);
    QFETCH(QString, message);
    QFETCH(QString, style);
    m_fixture.server().service().setMailFails(mailFails);
    showDialog();

    child<QLineEdit>("edtCreateAccountLogin")->setText(login);
    child<QLineEdit>("edtCreateAccountPassword")->setText(password);
    child<QLineEdit>("edtCreateAccountPasswordRepeat")->setText(repeated);
    QTest::mouseClick(child<QPushButton>("btnCreateAccount"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("lblCreateAccountMessage")->text(), message);
    QCOMPARE(child<QLabel>("lblCreateAccountMessage")->styleSheet(), style);
    // Every row that is not red reached the service, and so did the taken-login row. The other red
    // rows are refused locally and send no createAccount request.
    const bool checked = style != Red || message == QStringLiteral("This login is already in use.");
    QCOMPARE(m_fixture.requests(QStringLiteral("createAccount")).size(), checked ? 1 : 0);
    // Creating an account does not log on.
    QVERIFY(!ServiceFixture::client().isAuthenticated());
}

void tst_LogonDialog::recoverPassword_data()
{
    QTest::addColumn<bool>("mailFails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("style");

    QTest::newRow("started") << false << "Password Recovery started. Please check your mails."
                             << Green;
    QTest::newRow("mail failed")
            << true << "Password Recovery started, but sending mail failed. Please contact support."
            << Orange;
}

void tst_LogonDialog::recoverPassword()
{
    QFETCH(bool, mailFails);
    QFETCH(QString, message);
    QFETCH(QString, style);
    m_fixture.server().service().setMailFails(mailFails);
    showDialog();
    // Three failed log-ons make the recovery button visible before it is clicked.
    for (int attempt = 0; attempt < 3; ++attempt)
        logIn(QLatin1String(NetSimSample::Login), QStringLiteral("forgotten"));

    QTest::mouseClick(child<QPushButton>("btnRecoverPassword"), Qt::LeftButton);
    QCOMPARE(child<QLabel>("lblLoginMessage")->text(), message);
    QCOMPARE(child<QLabel>("lblLoginMessage")->styleSheet(), style);
    const QList<NetSimRequest> requests = m_fixture.requests(QStringLiteral("recoverPassword"));
    QCOMPARE(requests.size(), 1);
    // The recovery request carries the login typed into the combo.
    QCOMPARE(requests.first().json.value("login").toString(), QLatin1String(NetSimSample::Login));
}

void tst_LogonDialog::clearEntries()
{
    storeUsers({QStringLiteral("first@example.com"), QStringLiteral("second@example.com")});
    showDialog();
    auto *box = child<QComboBox>("cmbUsername");
    // The combo carries a single action, which clears the remembered users from both the list and
    // the settings.
    QCOMPARE(box->actions().size(), 1);

    box->actions().first()->trigger();
    QCOMPARE(box->count(), 0);
    QVERIFY(storedUsers().isEmpty());
}

void tst_LogonDialog::logoTogglesVersions()
{
    showDialog();
    auto *logo = child<QLabel>("lblDKNetLogo");
    auto *versions = child<QFrame>("frmComVersion");
    // Each double click on the logo toggles the version frame, first shown and then hidden again.
    QTest::mouseDClick(logo, Qt::LeftButton);
    QVERIFY(!versions->isHidden());
    QTest::mouseDClick(logo, Qt::LeftButton);
    QVERIFY(versions->isHidden());
}

void tst_LogonDialog::messageBoxesShowPlainText()
{
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    // Queued with zero delay so it runs inside the modal box's event loop. It reads the box's
    // title and text format, then closes the box so that message() can return.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        format = box->textFormat();
        box->accept();
    });
    // A default-constructed DKNetPrompts opens a real box, unlike the recorder, and the markup in
    // its text must not be rendered.
    DKNetPrompts().message(nullptr, QMessageBox::Information, QStringLiteral("Server Message"),
                           QStringLiteral("<b>maintenance</b> tonight"));
    QCOMPARE(title, QStringLiteral("Server Message"));
    QCOMPARE(format, Qt::PlainText);
}

void tst_LogonDialog::showLoginDialogRunsTheDialog()
{
    bool shown = false;
    Qt::WindowFlags flags;
    // Closes the dialog, and the service's message that it may have opened
    // above itself, whichever comes first.
    QTimer closer;
    // Polls every 10 ms over the visible top-level windows. The dialog runs modally inside
    // showLoginDialog, and the service's box may appear on top of it before the dialog itself is
    // reached.
    connect(&closer, &QTimer::timeout, this, [&] {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                box->done(QMessageBox::Ok);
            } else if (auto *dialog = qobject_cast<LogonDialog *>(window)) {
                shown = true;
                flags = dialog->windowFlags();
                dialog->reject();
            }
        }
    });
    closer.start(10);
    // Returns only after the timer has rejected the dialog.
    ServiceFixture::client().showLoginDialog();
    QVERIFY(shown);
    // The dialog keeps a close button in its title bar but has no context-help button.
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

QTEST_MAIN(tst_LogonDialog)
#include "tst_logondialog.moc"
