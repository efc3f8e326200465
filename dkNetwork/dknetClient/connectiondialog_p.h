/*
 * Private state of the dialog: the generated form and the connection name it edits, which stays
 * fixed for the dialog's lifetime.
 */
#ifndef CONNECTIONDIALOG_P_H
#define CONNECTIONDIALOG_P_H

#include "connectiondialog.h"
#include "ui_connectiondialog.h"

class ConnectionDialogPrivate
{
    Q_DECLARE_PUBLIC(ConnectionDialog)

public:
    ConnectionDialogPrivate(ConnectionDialog *dialog, const QString &connectionName)
        : q_ptr(dialog)
        , connectionName(connectionName)
    { }

    ConnectionDialog *const q_ptr;
    Ui::ConnectionDlg form;
    const QString connectionName;
};

#endif // CONNECTIONDIALOG_P_H
