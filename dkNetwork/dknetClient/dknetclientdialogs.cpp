// The modal dialogs of a connection, apart from the registry that they use.
#include "dknetclient.h"

#include "connectiondialog.h"
#include "dknetclient_p.h"
#include "dknetdriver.h"
#include "logondialog.h"

#include <QSettings>

namespace {
// Title bar with title, system menu and close button; no context help.
const Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
} // namespace

void DKNetClient::showLoginDialog() const
{
    LogonDialog dialog(d->connectionName, nullptr, DialogFlags);
    dialog.exec();
}

void DKNetClient::showConfigDialog() const
{
    // Connecting replaces this connection, and with it this handle's record.
    const QString name = d->connectionName;
    auto *dialog = new ConnectionDialog(name, nullptr, DialogFlags);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const DKNetClient connection = client(name);
    if (connection.driver()->isOpen())
        QSettings().setValue(DKNetClientPrivate::driverTypeKey(name), connection.driverName());
}
