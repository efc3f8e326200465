#ifndef DKNETCONTENTSOURCE_P_H
#define DKNETCONTENTSOURCE_P_H

#include "dkn.h"
#include "dknetdata.h"
#include "dknetprompts.h"

#include <QObject>

#include <memory>

class DKNetDriver;
class QAbstractItemModel;
class QSortFilterProxyModel;
class QWidget;

// The state behind a content widget: which content of which connection it
// lists, and where the cache is.
class DKNetContentSource
{
public:
    DKNetContentSource(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                       dkn::ContentTypes contentTypes);

    DKNetDriver *driver() const;
    bool isAuthenticated() const;

    // The listed items in list order, then the cached documents of the device
    // type that the list does not hold. A listed item that is cached carries
    // the cached bytes.
    QList<DKNetData> fetch() const;

    // The warning frame shows while no user is logged on, unless hidden.
    void updateConnectionWarning(bool authenticated) const;

    bool usesCache(const DKNetData &item) const;
    bool isCached(const DKNetData &item) const;
    bool download(const DKNetDataDescriptor &descriptor, QByteArray &data) const;

    QString connectionName;
    dkn::DeviceType deviceType;
    QString deviceUid;
    dkn::DataTypes dataTypes;
    dkn::ContentTypes contentTypes;
    bool hideConnectionWarning = false;
    bool caching = true;
    QString cacheFolder;
    QSortFilterProxyModel *proxy = nullptr;
    QWidget *connectionWarning = nullptr;
    std::unique_ptr<DKNetPrompts> prompts = std::make_unique<DKNetPrompts>();
    QMetaObject::Connection subscription;
};

namespace DKNetWidgets {

// Makes the model the proxy's source; the proxy owns it from now on. The
// previous source goes once control is back in the event loop, as a view may
// still be painting from it.
void replaceSourceModel(QSortFilterProxyModel *proxy, QAbstractItemModel *model);

// The wait cursor while a blocking request follows, shown before it starts.
void showBusy(QWidget *widget, bool busy);

} // namespace DKNetWidgets

#endif // DKNETCONTENTSOURCE_P_H
