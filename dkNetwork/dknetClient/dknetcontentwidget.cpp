/*
 * Implements the shared content widget: its private state lists the service's items merged with
 * the disk cache, and the widget turns property and login changes into fresh list models behind a
 * sorting proxy. attach subscribes to the current driver's authenticationChanged and refreshes
 * with the subclass's content section locked. Opening an item emits either the downloaded bytes or
 * the path of the cached copy. Subclasses supply the cache folder and the section lock, and may
 * override refreshContent.
 */
#include "dknetcontentwidget.h"

#include "dknetclient.h"
#include "dknetcontentwidget_p.h"
#include "dknetdatalistmodel.h"
#include "dknetdriver.h"
#include "dknetwidgets_p.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

#include <algorithm>

DKNetContentWidgetPrivate::DKNetContentWidgetPrivate(dkn::DeviceType deviceType,
                                                     dkn::DataTypes dataTypes,
                                                     dkn::ContentTypes contentTypes)
    : connectionName(QLatin1String(DKNetClient::defaultConnection))
    , deviceType(deviceType)
    , dataTypes(dataTypes)
    , contentTypes(contentTypes)
{ }

DKNetContentWidgetPrivate::~DKNetContentWidgetPrivate() = default;

DKNetDriver *DKNetContentWidgetPrivate::driver() const
{
    return DKNetClient::client(connectionName).driver();
}

bool DKNetContentWidgetPrivate::isAuthenticated() const
{
    return driver()->isAuthenticated();
}

QList<DKNetData> DKNetContentWidgetPrivate::fetch() const
{
    QList<DKNetData> items;
    const QList<DKNetDataDescriptor> listed
            = driver()->getDataList(dataTypes, deviceType, deviceUid, contentTypes);
    for (const DKNetDataDescriptor &descriptor : listed)
        items.append(DKNetData(descriptor));
    // Without caching the list holds only the service's items, with no bytes attached.
    if (!caching)
        return items;

    const QStringList names = DKNetDataDescriptor::listDescriptorFiles(cacheFolder);
    for (const QString &name : names) {
        const DKNetData cached = DKNetData::fromFile(cacheFolder, name);
        if (!cached.isValid() || cached.deviceType() != deviceType)
            continue;
        const auto sameId = [&cached](const DKNetData &item) {
            return item.id() == cached.id();
        };
        const auto match = std::find_if(items.begin(), items.end(), sameId);
        // A cached file whose id is already present gives its bytes to that row; setData then
        // marks the row IsCached, and IsUpToDate when the checksum matches.
        if (match != items.end())
            match->setData(cached.data());
        else
            items.append(cached);
    }
    return items;
}

void DKNetContentWidgetPrivate::updateConnectionWarning(bool authenticated) const
{
    // A null frame makes this do nothing.
    if (connectionWarning)
        connectionWarning->setVisible(!hideConnectionWarning && !authenticated);
}

bool DKNetContentWidgetPrivate::usesCache(const DKNetData &item) const
{
    return caching && item.cacheState().testFlag(DKNetData::CanCache);
}

bool DKNetContentWidgetPrivate::isCached(const DKNetData &item) const
{
    return usesCache(item) && item.cacheState().testFlag(DKNetData::IsCached);
}

bool DKNetContentWidgetPrivate::download(const DKNetDataDescriptor &descriptor,
                                         QByteArray &data) const
{
    return driver()->getData(descriptor, deviceType, deviceUid, data);
}

// Subclasses pass their own private object; d_ptr owns it and deletes it through the virtual
// destructor of the private class.
DKNetContentWidget::DKNetContentWidget(DKNetContentWidgetPrivate &dd, QWidget *parent)
    : QWidget(parent)
    , d_ptr(&dd)
{
    Q_D(DKNetContentWidget);
    d->q_ptr = this;
    qRegisterMetaType<DKNetDataDescriptor>();
    // Properties read back with their own type, not as plain numbers.
    qRegisterMetaType<dkn::DeviceType>();
    qRegisterMetaType<dkn::DataTypes>();
    qRegisterMetaType<dkn::ContentTypes>();
    // The proxy stays for the widget's lifetime; each refresh only replaces its source model.
    d->proxy = new QSortFilterProxyModel(this);
}

DKNetContentWidget::~DKNetContentWidget() = default;

QString DKNetContentWidget::connectionName() const
{
    Q_D(const DKNetContentWidget);
    return d->connectionName;
}

dkn::DeviceType DKNetContentWidget::deviceType() const
{
    Q_D(const DKNetContentWidget);
    return d->deviceType;
}

QString DKNetContentWidget::deviceUID() const
{
    Q_D(const DKNetContentWidget);
    return d->deviceUid;
}

dkn::DataTypes DKNetContentWidget::dataTypes() const
{
    Q_D(const DKNetContentWidget);
    return d->dataTypes;
}

dkn::ContentTypes DKNetContentWidget::contentTypes() const
{
    Q_D(const DKNetContentWidget);
    return d->contentTypes;
}

bool DKNetContentWidget::hideConnectionWarning() const
{
    Q_D(const DKNetContentWidget);
    return d->hideConnectionWarning;
}

bool DKNetContentWidget::caching() const
{
    Q_D(const DKNetContentWidget);
    return d->caching;
}

bool DKNetContentWidget::openLocal(const DKNetData &item)
{
    Q_D(DKNetContentWidget);
    // Only items whose bytes are on disk are opened this way; the path is the cache folder, which
    // ends with a separator, plus the item's file name.
    if (!d->isCached(item))
        return false;
    emit cachedContentReady(item, d->cacheFolder + item.filename());
    return true;
}

bool DKNetContentWidget::removeLocalData(DKNetData &item)
{
    Q_D(DKNetContentWidget);
    // Deletes only the bytes file; on success the item drops back to CanCache, so isCached is
    // false for it afterwards.
    return d->isCached(item) && item.removeCachedData(d->cacheFolder);
}

bool DKNetContentWidget::downloadAndOpen(DKNetData &item)
{
    Q_D(DKNetContentWidget);
    // Only cacheable items with caching on are downloaded here; other items go through openRemote.
    if (!d->usesCache(item))
        return false;
    QByteArray bytes;
    // setData returns false when the bytes do not match the item's checksum, so nothing is written
    // then; writeToFile writes the descriptor file before the bytes file.
    if (!d->download(item, bytes) || !item.setData(bytes) || !item.writeToFile(d->cacheFolder))
        return false;
    // setData has set IsCached, so openLocal passes its check and emits the cached path.
    return openLocal(item);
}

bool DKNetContentWidget::openRemote(const DKNetData &item)
{
    Q_D(DKNetContentWidget);
    QByteArray bytes;
    if (!d->download(item, bytes))
        return false;
    // Where the list gives a checksum, only matching bytes go on to the page,
    // which may write them to a device.
    const int expected = item.checksum();
    // A checksum of 0 means the list gave none, so any bytes pass; otherwise the CRC-16 from
    // qChecksum, from 0 to 65535, must equal it.
    if (expected != 0 && int(qChecksum(bytes.constData(), uint(bytes.size()))) != expected)
        return false;
    emit contentReady(item, bytes);
    return true;
}

void DKNetContentWidget::showError(const DKNetDataDescriptor &descriptor)
{
    Q_D(DKNetContentWidget);
    if (descriptor.error().isEmpty())
        return;
    // Translated in the context of the widget that shows it.
    const QString title = QCoreApplication::translate(metaObject()->className(), "Error");
    d->prompts->message(this, QMessageBox::Critical, title, descriptor.error());
}

void DKNetContentWidget::setPrompts(DKNetPrompts *prompts)
{
    Q_D(DKNetContentWidget);
    // reset deletes the previous prompts object before taking the new one.
    d->prompts.reset(prompts ? prompts : new DKNetPrompts);
}

void DKNetContentWidget::attach()
{
    Q_D(DKNetContentWidget);
    // Dropping the old subscription first stops the driver of a replaced or renamed connection
    // from still updating this widget.
    disconnect(d->subscription);
    DKNetDriver *driver = d->driver();
    d->subscription = connect(driver, &DKNetDriver::authenticationChanged, this,
                              &DKNetContentWidget::authenticationChanged);
    d->updateConnectionWarning(driver->isAuthenticated());
    lockedRefresh();
}

void DKNetContentWidget::setConnectionName(const QString &connectionName)
{
    Q_D(DKNetContentWidget);
    d->connectionName = connectionName;
    attach();
}

void DKNetContentWidget::setDeviceType(dkn::DeviceType deviceType)
{
    Q_D(DKNetContentWidget);
    d->deviceType = deviceType;
    // The folder depends on the device type through the subclass's cacheFolder, and this setter is
    // what sets it; until it runs the cache folder is empty.
    d->cacheFolder = cacheFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    refreshContent(true);
}

void DKNetContentWidget::setDeviceUID(const QString &deviceUid)
{
    Q_D(DKNetContentWidget);
    d->deviceUid = deviceUid;
    refreshContent(true);
}

void DKNetContentWidget::setDataTypes(dkn::DataTypes dataTypes)
{
    Q_D(DKNetContentWidget);
    d->dataTypes = dataTypes;
    refreshContent(true);
}

void DKNetContentWidget::setContentTypes(dkn::ContentTypes contentTypes)
{
    Q_D(DKNetContentWidget);
    d->contentTypes = contentTypes;
    refreshContent(true);
}

void DKNetContentWidget::setCaching(bool caching)
{
    Q_D(DKNetContentWidget);
    d->caching = caching;
    refreshContent(true);
}

void DKNetContentWidget::setHideConnectionWarning(bool hide)
{
    Q_D(DKNetContentWidget);
    d->hideConnectionWarning = hide;
    // Asks the driver for the current login state rather than keeping a copy of it.
    d->updateConnectionWarning(d->isAuthenticated());
}

void DKNetContentWidget::setConnectionWarning(QWidget *frame)
{
    Q_D(DKNetContentWidget);
    // The frame is not owned here.
    d->connectionWarning = frame;
}

QSortFilterProxyModel *DKNetContentWidget::proxy() const
{
    Q_D(const DKNetContentWidget);
    return d->proxy;
}

DKNetPrompts *DKNetContentWidget::prompts() const
{
    Q_D(const DKNetContentWidget);
    return d->prompts.get();
}

bool DKNetContentWidget::itemAt(const QModelIndex &proxyIndex, DKNetData &item) const
{
    Q_D(const DKNetContentWidget);
    // qobject_cast gives null when the proxy has no source model or one of another class.
    const auto *model = qobject_cast<DKNetDataListModel *>(d->proxy->sourceModel());
    const QModelIndex index = d->proxy->mapToSource(proxyIndex);
    if (!model || !index.isValid())
        return false;
    item = model->sourceData(index);
    return true;
}

void DKNetContentWidget::lockedRefresh()
{
    // The subclass keeps its content section locked for the whole refresh.
    lockContentSection(true);
    refreshContent(true);
    lockContentSection(false);
}

void DKNetContentWidget::authenticationChanged(bool isAuthenticated)
{
    Q_D(DKNetContentWidget);
    d->updateConnectionWarning(isAuthenticated);
    lockedRefresh();
}

void DKNetContentWidget::refreshContent(bool)
{
    Q_D(DKNetContentWidget);
    // Each refresh builds a new model from fetch; the previous one is deleted later, after the
    // proxy has switched to the new one.
    DKNetWidgets::replaceSourceModel(d->proxy, new DKNetDataListModel(d->fetch()));
    // The base ignores the resize flag; an override may use it.
    d->proxy->sort(DKNetDataListModel::DescriptionColumn, Qt::AscendingOrder);
}

void DKNetContentWidget::refreshContent()
{
    // The slot without an argument refreshes without resizing columns.
    refreshContent(false);
}
