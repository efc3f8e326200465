/*
 * Holds which content of which named connection a listing shows, and does that work through the
 * connection's driver, looked up by name on every call. fetch merges the service list with the
 * disk cache, and the cache tests decide whether an item can be opened from disk. Two free helpers
 * swap a proxy's source model and show a wait cursor.
 */
#include "dknetcontentsource_p.h"

#include "dknetclient.h"
#include "dknetdriver.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <algorithm>

DKNetContentSource::DKNetContentSource(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                                       dkn::ContentTypes contentTypes)
    : connectionName(QLatin1String(DKNetClient::defaultConnection))
    , deviceType(deviceType)
    , dataTypes(dataTypes)
    , contentTypes(contentTypes)
{ }

DKNetDriver *DKNetContentSource::driver() const
{
    return DKNetClient::client(connectionName).driver();
}

bool DKNetContentSource::isAuthenticated() const
{
    return driver()->isAuthenticated();
}

QList<DKNetData> DKNetContentSource::fetch() const
{
    QList<DKNetData> items;
    const QList<DKNetDataDescriptor> listed
            = driver()->getDataList(dataTypes, deviceType, deviceUid, contentTypes);
    for (const DKNetDataDescriptor &descriptor : listed)
        items.append(DKNetData(descriptor));
    // With caching off, no cache file is read and the listed items carry no bytes.
    if (!caching)
        return items;

    const QStringList names = DKNetDataDescriptor::listDescriptorFiles(cacheFolder);
    for (const QString &name : names) {
        const DKNetData cached = DKNetData::fromFile(cacheFolder, name);
        // fromFile gives an empty item for a cache file that cannot be read or whose bytes fail
        // the checksum; files for other device types are skipped as well.
        if (!cached.isValid() || cached.deviceType() != deviceType)
            continue;
        const auto sameId = [&cached](const DKNetData &item) {
            return item.id() == cached.id();
        };
        const auto match = std::find_if(items.begin(), items.end(), sameId);
        // Only the bytes move onto the listed item, so it keeps the list's descriptor and does not
        // get the LocallyCachedOnly flag; a second cache file with the same id replaces those
        // bytes again.
        if (match != items.end())
            match->setData(cached.data());
        else
            items.append(cached);
    }
    return items;
}

void DKNetContentSource::updateConnectionWarning(bool authenticated) const
{
    if (connectionWarning)
        connectionWarning->setVisible(!hideConnectionWarning && !authenticated);
}

bool DKNetContentSource::usesCache(const DKNetData &item) const
{
    return caching && item.cacheState().testFlag(DKNetData::CanCache);
}

bool DKNetContentSource::isCached(const DKNetData &item) const
{
    return usesCache(item) && item.cacheState().testFlag(DKNetData::IsCached);
}

bool DKNetContentSource::download(const DKNetDataDescriptor &descriptor, QByteArray &data) const
{
    return driver()->getData(descriptor, deviceType, deviceUid, data);
}

void DKNetWidgets::replaceSourceModel(QSortFilterProxyModel *proxy, QAbstractItemModel *model)
{
    QAbstractItemModel *previous = proxy->sourceModel();
    model->setParent(proxy);
    proxy->setSourceModel(model);
    if (previous)
        previous->deleteLater();
}

void DKNetWidgets::showBusy(QWidget *widget, bool busy)
{
    widget->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
    // Processing events here lets the new cursor paint before the caller blocks on its request.
    QCoreApplication::processEvents();
}
