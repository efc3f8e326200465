/*
 * Private state of the logon dialog, reached through its d-pointer: the form, the connection it
 * works on, the user names it keeps, a failure count and the prompts it reports through, which
 * start as the dialog's own prompts object.
 */
#ifndef LOGONDIALOG_P_H
#define LOGONDIALOG_P_H

#include "dknetclient.h"
#include "dknetprompts.h"
#include "logondialog.h"
#include "ui_logondialog.h"

#include <QStringList>

#include <memory>

class QSettings;

class LogonDialogPrivate
{
    Q_DECLARE_PUBLIC(LogonDialog)

public:
    LogonDialogPrivate(LogonDialog *dialog, const QString &connectionName)
        : q_ptr(dialog)
        , connectionName(connectionName)
    { }

    // Looks the client up by connection name on each call instead of keeping a copy.
    DKNetClient client() const { return DKNetClient::client(connectionName); }
    // The dialog's group in the settings: the client's, then the connection's.
    void openSettingsGroup(QSettings &settings) const;
    void queueMessage(const char *slot, const QString &title, const QString &text);

    LogonDialog *const q_ptr;
    const QString connectionName;
    QStringList knownUsers;
    int failureCount = 0;
    Ui::LogonDlg form;
    std::unique_ptr<DKNetPrompts> prompts = std::make_unique<DKNetPrompts>();
};

#endif // LOGONDIALOG_P_H
