#include "dknetcontentsource_p.h"

#include "dknetclient.h"
#include "dknetdriver.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <algorithm>

DKNetContentSource::DKNetContentSource(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                                       dkn::ContentTypes contentTypes, QObject *parent)
    : QObject(parent)
    , connectionName(QLatin1String(DKNetClient::defaultConnection))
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

void DKNetContentSource::attach()
{
    disconnect(m_subscription);
    m_subscription = connect(driver(), &DKNetDriver::authenticationChanged, this,
                             &DKNetContentSource::authenticationChanged);
}

QList<DKNetData> DKNetContentSource::fetch() const
{
    QList<DKNetData> items;
    const QList<DKNetDataDescriptor> listed
            = driver()->getDataList(dataTypes, deviceType, deviceUid, contentTypes);
    for (const DKNetDataDescriptor &descriptor : listed)
        items.append(DKNetData(descriptor));
    if (!caching)
        return items;

    const QStringList names = DKNetDataDescriptor::listDescriptorFiles(cacheFolder);
    for (const QString &name : names) {
        const DKNetData cached = DKNetData::fromFile(cacheFolder, name);
        if (!cached.isValid() || cached.deviceType() != deviceType)
            continue;
        const auto sameId = [&cached](const DKNetData &item) { return item.id() == cached.id(); };
        const auto match = std::find_if(items.begin(), items.end(), sameId);
        if (match != items.end())
            match->setData(cached.data());
        else
            items.append(cached);
    }
    return items;
}

bool DKNetContentSource::usesCache(const DKNetData &item) const
{
    return caching && item.cacheState().testFlag(DKNetData::CanCache);
}

bool DKNetContentSource::openLocal(const DKNetData &item)
{
    if (!usesCache(item) || !item.cacheState().testFlag(DKNetData::IsCached))
        return false;
    emit cachedContentReady(item, cacheFolder + item.filename());
    return true;
}

bool DKNetContentSource::removeLocalData(DKNetData &item)
{
    if (!usesCache(item) || !item.cacheState().testFlag(DKNetData::IsCached))
        return false;
    return item.removeCachedData(cacheFolder);
}

bool DKNetContentSource::downloadAndOpen(DKNetData &item)
{
    if (!usesCache(item))
        return false;
    QByteArray bytes;
    if (!download(item, bytes) || !item.setData(bytes) || !item.writeToFile(cacheFolder))
        return false;
    return openLocal(item);
}

bool DKNetContentSource::openRemote(const DKNetData &item)
{
    QByteArray bytes;
    if (!download(item, bytes))
        return false;
    // Where the list gives a checksum, only matching bytes go on to the page,
    // which may write them to a device.
    const int expected = item.checksum();
    if (expected != 0 && int(qChecksum(bytes.constData(), uint(bytes.size()))) != expected)
        return false;
    emit contentReady(item, bytes);
    return true;
}

void DKNetContentSource::showError(QWidget *parent, const QString &title,
                                   const DKNetDataDescriptor &descriptor)
{
    if (!descriptor.error().isEmpty())
        prompts->message(parent, QMessageBox::Critical, title, descriptor.error());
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
    QCoreApplication::processEvents();
}
