#ifndef LOGONDIALOG_H
#define LOGONDIALOG_H

#include "dknetclient_global.h"

#include <QDialog>
#include <QScopedPointer>

class DKNetPrompts;
class LogonDialogPrivate;

// Logs a user on to the online service on one named connection, or off, and
// changes passwords, starts password recoveries and creates accounts. Keeps
// the user names that logged on, most recent first.
class DKNETCLIENT_EXPORT LogonDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LogonDialog(const QString &connectionName, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~LogonDialog() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Takes the prompts; nullptr restores the interactive ones.
    void setPrompts(DKNetPrompts *prompts);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

protected slots:
    void authenticationChanged(bool authenticated);
    void showInformation(const QString &title, const QString &text);
    void showWarning(const QString &title, const QString &text);
    void showCritical(const QString &title, const QString &text);

private slots:
    void on_btnLogout_clicked();
    void on_actionClear_entries_triggered();
    void on_cmbUsername_editTextChanged(const QString &text);
    void on_edtPassword_textChanged(const QString &text);
    void on_btnRecoverPassword_clicked();
    void on_btnLogin_clicked();
    void on_btnChangePassword_clicked();
    void on_btnCreateAccount_clicked();

private:
    void readKnownUsers();
    void writeKnownUsers();

    Q_DECLARE_PRIVATE(LogonDialog)
    QScopedPointer<LogonDialogPrivate> d_ptr;
};

#endif // LOGONDIALOG_H
