/*
 * Implements a logon dialog with tabs to log in, change the password and create an account, plus
 * password recovery and logout. It works on its connection's client through the private part. It
 * keeps the most recent logins in QSettings, under a group for each connection name. Each show
 * reloads that list, opens the connection if needed, queues any error or server message, and
 * brings the tabs in line with the authentication state; the driver's authenticationChanged
 * connection keeps them in line later. Message boxes go through the replaceable prompts object,
 * and command results appear in colored labels on each tab.
 */
#include "logondialog.h"

#include "dknetdriver.h"
#include "logondialog_p.h"

#include <QEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {

// Green for success, applied by showResult through the label's style sheet.
const char successStyle[] = "color: rgb(0, 170, 0);";
// The service acted but could not send its e-mail.
const char partialStyle[] = "color: rgb(208, 112, 0);";
// Red for a failed command.
const char failureStyle[] = "color: rgb(170, 0, 0);";

// Applies both to a changed password and to a new account's password.
const int minimumPasswordLength = 8;
// The recover button appears on exactly the third failed login in a row for the same user name.
const int failuresBeforeRecovery = 3;

void showResult(QLabel *label, const char *style, const QString &text)
{
    label->setStyleSheet(QLatin1String(style));
    label->setText(text);
}

// Selects the whole field so the next keystroke replaces the rejected entry.
void focusAll(QLineEdit *edit)
{
    edit->selectAll();
    edit->setFocus();
}

} // namespace

void LogonDialogPrivate::openSettingsGroup(QSettings &settings) const
{
    // Three nested groups give each connection its own dkNetClient/<connection>/LogonDialog
    // section; the QSettings object leaves them when it is destroyed.
    settings.beginGroup(QStringLiteral("dkNetClient"));
    settings.beginGroup(client().connectionName());
    settings.beginGroup(QStringLiteral("LogonDialog"));
}

// The boxes open once the dialog is on screen, in the order queued.
void LogonDialogPrivate::queueMessage(const char *slot, const QString &title, const QString &text)
{
    Q_Q(LogonDialog);
    // The slot is looked up by name at run time, so it must be an invokable slot that takes two
    // QStrings. Queued calls run after the current event, one after another.
    QMetaObject::invokeMethod(q, slot, Qt::QueuedConnection, Q_ARG(QString, title),
                              Q_ARG(QString, text));
}

LogonDialog::LogonDialog(const QString &connectionName, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new LogonDialogPrivate(this, connectionName))
{
    Q_D(LogonDialog);
    d->form.setupUi(this);
    // The dialog grows and shrinks with the version frame and the recover
    // button.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Return in a line edit runs that page's action, never a button.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    // Both start hidden: the frame opens on a double click on the logo, the button after repeated
    // failures.
    d->form.frmComVersion->hide();
    d->form.btnRecoverPassword->hide();
    // Shown at the form's size, the window would clip its content until the
    // first relayout, which a box opened at the first show holds off.
    adjustSize();
    // The dialog filters the logo's events so that eventFilter can catch the double click.
    d->form.lblDKNetLogo->installEventFilter(this);
    d->form.cmbUsername->addAction(d->form.actionClear_entries);

    // Keeps the status and the tabs current whenever the driver reports a change of login.
    connect(d->client().driver(), &DKNetDriver::authenticationChanged, this,
            &LogonDialog::authenticationChanged);
    // Return in the last field of a tab runs that tab's command.
    connect(d->form.edtPassword, &QLineEdit::returnPressed, this,
            &LogonDialog::on_btnLogin_clicked);
    connect(d->form.edtChangePasswordNewRepeat, &QLineEdit::returnPressed, this,
            &LogonDialog::on_btnChangePassword_clicked);
    connect(d->form.edtCreateAccountPasswordRepeat, &QLineEdit::returnPressed, this,
            &LogonDialog::on_btnCreateAccount_clicked);
}

LogonDialog::~LogonDialog() = default;

bool LogonDialog::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(LogonDialog);
    if (watched == d->form.lblDKNetLogo && event->type() == QEvent::MouseButtonDblClick) {
        // Toggles the frame's visibility; the event is consumed, so the label never sees the
        // double click.
        d->form.frmComVersion->setVisible(d->form.frmComVersion->isHidden());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LogonDialog::setPrompts(DKNetPrompts *prompts)
{
    Q_D(LogonDialog);
    // The dialog owns the prompts object; passing null restores the default one.
    d->prompts.reset(prompts ? prompts : new DKNetPrompts);
}

void LogonDialog::showEvent(QShowEvent *event)
{
    Q_D(LogonDialog);
    QDialog::showEvent(event);
    // Reloaded on each show, so logins stored while the dialog was hidden appear.
    readKnownUsers();

    DKNetClient client = d->client();
    QString userName = client.userName();
    // The client's current user comes first. Otherwise the most recently logged-in name is used,
    // which is kept first in the list.
    if (userName.isEmpty() && !d->knownUsers.isEmpty())
        userName = d->knownUsers.constFirst();
    d->form.cmbUsername->setCurrentText(userName);
    // Focus goes to the first empty field: the name when none is known, the password otherwise.
    if (d->form.cmbUsername->currentText().isEmpty())
        d->form.cmbUsername->setFocus();
    else
        d->form.edtPassword->setFocus();

    // The connection is opened here when it is not open yet. A failed open gets one critical box
    // and no error text from the client.
    if (!client.isOpen() && !client.open()) {
        d->queueMessage("showCritical", tr("Connection Error"),
                        tr("Sorry,\n\nbut you are not connected to the Quenlor Network.\n"
                           "Please try again later."));
    } else {
        const DKNetError error = client.lastError();
        // An error left over from an earlier command of the client is shown as well.
        if (error.isValid())
            d->queueMessage("showCritical", tr("Error Message"), error.text());
        const QString serverMessage = client.serverMessage();
        // The server's message is shown only to a user who is not logged in yet.
        if (!client.isAuthenticated() && !serverMessage.isEmpty())
            d->queueMessage("showInformation", tr("Server Message"), serverMessage);
    }

    d->form.lblClientVersion->setText(client.version());
    d->form.lblDriverVersion->setText(client.driver()->versionString());
    d->form.lblServerVersion->setText(client.serverVersion());
    // Brings the status line and the tabs in line with the state found now.
    authenticationChanged(client.isAuthenticated());
}

void LogonDialog::changeEvent(QEvent *event)
{
    Q_D(LogonDialog);
    // Retranslates the form's texts when the application language changes.
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    QDialog::changeEvent(event);
}

void LogonDialog::authenticationChanged(bool authenticated)
{
    Q_D(LogonDialog);
    Ui::LogonDlg &form = d->form;
    form.lblLoginStatusIcon->setPixmap(
            QPixmap(authenticated ? QStringLiteral(":/dknetClient/Resources/png/small/ok.png")
                                  : QStringLiteral(":/dknetClient/Resources/png/small/error.png")));
    form.lblLoginStatus->setText(authenticated ? tr("User logged in") : tr("User logged out"));
    form.lblCurrentUserName->setText(authenticated ? d->client().userName() : QString());

    form.btnLogout->setEnabled(authenticated);
    // Change password is available only when logged in; login and account creation only when
    // logged out.
    form.tabWidget->setTabEnabled(form.tabWidget->indexOf(form.tabChangePassword), authenticated);
    form.tabWidget->setTabEnabled(form.tabWidget->indexOf(form.tabLogin), !authenticated);
    form.tabWidget->setTabEnabled(form.tabWidget->indexOf(form.tabCreateAccount), !authenticated);

    // Focus moves only when the dialog is the active window, so a change reported while another
    // window is in front does not pull focus.
    if (!authenticated && isActiveWindow()) {
        if (form.cmbUsername->currentText().isEmpty())
            form.cmbUsername->setFocus();
        else
            form.edtPassword->setFocus();
    }
    // Any message left from the previous state is cleared.
    form.lblLoginMessage->clear();
    form.lblChangePasswordMessage->clear();
    form.lblCreateAccountMessage->clear();
}

void LogonDialog::showInformation(const QString &title, const QString &text)
{
    Q_D(LogonDialog);
    // Goes through the prompts object, so the box can be replaced without a modal loop.
    d->prompts->message(this, QMessageBox::Information, title, text);
}

void LogonDialog::showWarning(const QString &title, const QString &text)
{
    Q_D(LogonDialog);
    d->prompts->message(this, QMessageBox::Warning, title, text);
}

void LogonDialog::showCritical(const QString &title, const QString &text)
{
    Q_D(LogonDialog);
    d->prompts->message(this, QMessageBox::Critical, title, text);
}

void LogonDialog::on_btnLogout_clicked()
{
    Q_D(LogonDialog);
    // No widget changes here; the dialog relies on its authenticationChanged connection to update.
    d->client().signOff();
}

void LogonDialog::on_actionClear_entries_triggered()
{
    Q_D(LogonDialog);
    // Empties the stored list and writes it back, then rebuilds the combo from the now empty
    // settings.
    d->knownUsers.clear();
    writeKnownUsers();
    readKnownUsers();
}

void LogonDialog::on_cmbUsername_editTextChanged(const QString &)
{
    Q_D(LogonDialog);
    // A new name starts the failure count afresh and hides the recover button again.
    d->failureCount = 0;
    d->form.lblLoginMessage->clear();
    d->form.btnRecoverPassword->hide();
}

void LogonDialog::on_edtPassword_textChanged(const QString &)
{
    Q_D(LogonDialog);
    d->form.lblLoginMessage->clear();
}

void LogonDialog::on_btnRecoverPassword_clicked()
{
    Q_D(LogonDialog);
    QLabel *message = d->form.lblLoginMessage;
    message->clear();
    DKNetClient client = d->client();
    // Recovery uses the name typed in the combo, not the logged-in user.
    if (client.recoverPassword(d->form.cmbUsername->currentText())) {
        showResult(message, successStyle,
                   tr("Password Recovery started. Please check your mails."));
        return;
    }
    const int number = client.lastError().number();
    // This number is shown in orange as a partial success; any other number is shown in red
    // together with the number.
    if (number == 11001)
        showResult(message, partialStyle,
                   tr("Password Recovery started, but sending mail failed. Please contact "
                      "support."));
    else
        showResult(message, failureStyle,
                   tr("Password Recovery failed (%1). Please contact support.").arg(number));
}

void LogonDialog::on_btnLogin_clicked()
{
    Q_D(LogonDialog);
    d->form.lblLoginMessage->clear();
    const QString userName = d->form.cmbUsername->currentText();
    // On success the name moves to the front of the list without duplicates: with [b, a] and a
    // login as a, the list becomes [a, b].
    if (d->client().authenticate(userName, d->form.edtPassword->text())) {
        d->failureCount = 0;
        d->knownUsers.removeAll(userName);
        d->knownUsers.prepend(userName);
        writeKnownUsers();
        // The short delay leaves the new status visible before the dialog closes with Accepted.
        QTimer::singleShot(500, this, &QDialog::accept);
        return;
    }
    d->form.lblLoginMessage->setText(
            tr("Authentication failed! Wrong password or user not activated."));
    focusAll(d->form.edtPassword);
    // The count is compared with ==, so the button is shown once on reaching three. It stays
    // visible through further failures until the name changes.
    if (++d->failureCount == failuresBeforeRecovery)
        d->form.btnRecoverPassword->show();
}

void LogonDialog::on_btnChangePassword_clicked()
{
    Q_D(LogonDialog);
    Ui::LogonDlg &form = d->form;
    const QString current = form.edtChangePasswordCurrent->text();
    const QString changed = form.edtChangePasswordNew->text();
    QLabel *message = form.lblChangePasswordMessage;
    message->clear();

    // The repeat check comes before the length check, so mismatched passwords are reported even
    // when they are too short.
    if (changed != form.edtChangePasswordNewRepeat->text()) {
        message->setText(tr("The passwords don't match."));
        focusAll(form.edtChangePasswordNewRepeat);
        return;
    }
    // length() counts UTF-16 code units: 7 is rejected, 8 is accepted.
    if (changed.length() < minimumPasswordLength) {
        message->setText(tr("Your password is too short."));
        return;
    }
    DKNetClient client = d->client();
    if (client.changePassword(current, changed)) {
        showResult(message, successStyle, tr("Password changed successfully."));
        return;
    }
    const int number = client.lastError().number();
    // This number is reported as a wrong current password; any other number is shown with its
    // value.
    if (number == 12001)
        showResult(message, failureStyle, tr("Your current password is not correct."));
    else
        showResult(message, failureStyle,
                   tr("Changing Password failed (%1). Please contact support.").arg(number));
}

void LogonDialog::on_btnCreateAccount_clicked()
{
    Q_D(LogonDialog);
    static const QRegularExpression eMail(
            QStringLiteral("\\A(?:\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b)\\z"),
            QRegularExpression::CaseInsensitiveOption);

    Ui::LogonDlg &form = d->form;
    const QString login = form.edtCreateAccountLogin->text();
    const QString password = form.edtCreateAccountPassword->text();
    QLabel *message = form.lblCreateAccountMessage;
    message->clear();

    // Checks run address, then repeat, then length, and only the first failure is shown.
    if (!eMail.match(login).hasMatch()) {
        message->setText(tr("Please enter a valid eMail address as Login."));
        return;
    }
    if (password != form.edtCreateAccountPasswordRepeat->text()) {
        message->setText(tr("The passwords don't match."));
        focusAll(form.edtCreateAccountPasswordRepeat);
        return;
    }
    if (password.length() < minimumPasswordLength) {
        message->setText(tr("Your password is too short."));
        return;
    }
    DKNetClient client = d->client();
    if (client.createAccount(login, password)) {
        showResult(message, successStyle,
                   tr("Account created. Please check your mails to activate!"));
        return;
    }
    const int number = client.lastError().number();
    // Two numbers have messages of their own: one reads as created but with a mail failure, in
    // orange, the other as a login already in use. Any other number is shown with its value.
    if (number == 10001)
        showResult(message, partialStyle,
                   tr("Account created, but sending mail failed. Please contact support."));
    else if (number == 10002)
        showResult(message, failureStyle, tr("This login is already in use."));
    else
        showResult(message, failureStyle,
                   tr("Account creation failed (%1). Please contact support.").arg(number));
}

void LogonDialog::readKnownUsers()
{
    Q_D(LogonDialog);
    d->knownUsers.clear();
    QSettings settings;
    d->openSettingsGroup(settings);
    // beginReadArray returns the size stored by the last write, so a missing array yields no
    // users.
    const int count = settings.beginReadArray(QStringLiteral("Users"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        d->knownUsers.append(settings.value(QStringLiteral("userName")).toString());
    }
    settings.endArray();

    // The combo is rebuilt from the list, most recent name first.
    d->form.cmbUsername->clear();
    d->form.cmbUsername->addItems(d->knownUsers);
}

void LogonDialog::writeKnownUsers()
{
    Q_D(LogonDialog);
    QSettings settings;
    d->openSettingsGroup(settings);
    // Rewritten whole: no element of a longer list stays behind.
    settings.remove(QStringLiteral("Users"));
    // The size given here is stored with the array and read back by readKnownUsers.
    settings.beginWriteArray(QStringLiteral("Users"), d->knownUsers.size());
    for (int i = 0; i < d->knownUsers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("userName"), d->knownUsers.at(i));
    }
    settings.endArray();
}
