/*
 * Private state of the selector: the generated form, the sort proxy the table shows, the
 * connection name, the device type, the modes and hidden columns, and the subscription to the
 * current driver's authentication signal.
 */
#ifndef DKNETFPDATASELECTOR_P_H
#define DKNETFPDATASELECTOR_P_H

#include "dknetclient.h"
#include "dknetfpdataselector.h"
#include "ui_dknetfpdataselector.h"

#include <QSortFilterProxyModel>

class DKNetFpDataSelectorPrivate
{
    Q_DECLARE_PUBLIC(DKNetFpDataSelector)

public:
    explicit DKNetFpDataSelectorPrivate(DKNetFpDataSelector *selector)
        : q_ptr(selector)
        , proxy(new QSortFilterProxyModel(selector))
    { }

    // Looks the driver up by connection name on every call, so a connection replaced in the client
    // registry is picked up.
    DKNetDriver *driver() const { return DKNetClient::client(connectionName).driver(); }

    DKNetFpDataSelector *const q_ptr;
    Ui::FPDataSelectorWidget form;
    QSortFilterProxyModel *const proxy;
    QString connectionName;
    dkn::DeviceType deviceType = dkn::Tyrlin;
    dkn::ProgrammingModes programmingModes;
    DKNetFpDataSelector::HideColumns hiddenColumns;
    QMetaObject::Connection subscription;
};

#endif // DKNETFPDATASELECTOR_P_H
