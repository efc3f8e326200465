#include "dknetcontentwidget.h"

#include "dknetcontentsource_p.h"
#include "dknetdatalistmodel.h"
#include "dknetdriver.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

DKNetContentWidget::DKNetContentWidget(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                                       dkn::ContentTypes contentTypes, QWidget *parent)
    : QWidget(parent)
    , d(new DKNetContentSource(deviceType, dataTypes, contentTypes))
{
    qRegisterMetaType<DKNetDataDescriptor>();
    // Properties read back with their own type, not as plain numbers.
    qRegisterMetaType<dkn::DeviceType>();
    qRegisterMetaType<dkn::DataTypes>();
    qRegisterMetaType<dkn::ContentTypes>();
    d->proxy = new QSortFilterProxyModel(this);
}

DKNetContentWidget::~DKNetContentWidget() = default;

QString DKNetContentWidget::connectionName() const
{
    return d->connectionName;
}

dkn::DeviceType DKNetContentWidget::deviceType() const
{
    return d->deviceType;
}

QString DKNetContentWidget::deviceUID() const
{
    return d->deviceUid;
}

dkn::DataTypes DKNetContentWidget::dataTypes() const
{
    return d->dataTypes;
}

dkn::ContentTypes DKNetContentWidget::contentTypes() const
{
    return d->contentTypes;
}

bool DKNetContentWidget::hideConnectionWarning() const
{
    return d->hideConnectionWarning;
}

bool DKNetContentWidget::caching() const
{
    return d->caching;
}

bool DKNetContentWidget::openLocal(const DKNetData &item)
{
    if (!d->isCached(item))
        return false;
    emit cachedContentReady(item, d->cacheFolder + item.filename());
    return true;
}

bool DKNetContentWidget::removeLocalData(DKNetData &item)
{
    return d->isCached(item) && item.removeCachedData(d->cacheFolder);
}

bool DKNetContentWidget::downloadAndOpen(DKNetData &item)
{
    if (!d->usesCache(item))
        return false;
    QByteArray bytes;
    if (!d->download(item, bytes) || !item.setData(bytes) || !item.writeToFile(d->cacheFolder))
        return false;
    return openLocal(item);
}

bool DKNetContentWidget::openRemote(const DKNetData &item)
{
    QByteArray bytes;
    if (!d->download(item, bytes))
        return false;
    // Where the list gives a checksum, only matching bytes go on to the page,
    // which may write them to a device.
    const int expected = item.checksum();
    if (expected != 0 && int(qChecksum(bytes.constData(), uint(bytes.size()))) != expected)
        return false;
    emit contentReady(item, bytes);
    return true;
}

void DKNetContentWidget::showError(const DKNetDataDescriptor &descriptor)
{
    if (descriptor.error().isEmpty())
        return;
    // Translated in the context of the widget that shows it.
    const QString title = QCoreApplication::translate(metaObject()->className(), "Error");
    d->prompts->message(this, QMessageBox::Critical, title, descriptor.error());
}

void DKNetContentWidget::setPrompts(DKNetPrompts *prompts)
{
    d->prompts.reset(prompts ? prompts : new DKNetPrompts);
}

void DKNetContentWidget::attach()
{
    disconnect(d->subscription);
    DKNetDriver *driver = d->driver();
    d->subscription = connect(driver, &DKNetDriver::authenticationChanged, this,
                              &DKNetContentWidget::authenticationChanged);
    d->updateConnectionWarning(driver->isAuthenticated());
    lockedRefresh();
}

void DKNetContentWidget::setConnectionName(const QString &connectionName)
{
    d->connectionName = connectionName;
    attach();
}

void DKNetContentWidget::setDeviceType(dkn::DeviceType deviceType)
{
    d->deviceType = deviceType;
    d->cacheFolder = cacheFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    refreshContent(true);
}

void DKNetContentWidget::setDeviceUID(const QString &deviceUid)
{
    d->deviceUid = deviceUid;
    refreshContent(true);
}

void DKNetContentWidget::setDataTypes(dkn::DataTypes dataTypes)
{
    d->dataTypes = dataTypes;
    refreshContent(true);
}

void DKNetContentWidget::setContentTypes(dkn::ContentTypes contentTypes)
{
    d->contentTypes = contentTypes;
    refreshContent(true);
}

void DKNetContentWidget::setCaching(bool caching)
{
    d->caching = caching;
    refreshContent(true);
}

void DKNetContentWidget::setHideConnectionWarning(bool hide)
{
    d->hideConnectionWarning = hide;
    d->updateConnectionWarning(d->isAuthenticated());
}

void DKNetContentWidget::setConnectionWarning(QWidget *frame)
{
    d->connectionWarning = frame;
}

QSortFilterProxyModel *DKNetContentWidget::proxy() const
{
    return d->proxy;
}

DKNetPrompts *DKNetContentWidget::prompts() const
{
    return d->prompts.get();
}

bool DKNetContentWidget::itemAt(const QModelIndex &proxyIndex, DKNetData &item) const
{
    const auto *model = qobject_cast<DKNetDataListModel *>(d->proxy->sourceModel());
    const QModelIndex index = d->proxy->mapToSource(proxyIndex);
    if (!model || !index.isValid())
        return false;
    item = model->sourceData(index);
    return true;
}

void DKNetContentWidget::lockedRefresh()
{
    lockContentSection(true);
    refreshContent(true);
    lockContentSection(false);
}

void DKNetContentWidget::authenticationChanged(bool isAuthenticated)
{
    d->updateConnectionWarning(isAuthenticated);
    lockedRefresh();
}

void DKNetContentWidget::refreshContent(bool)
{
    DKNetWidgets::replaceSourceModel(d->proxy, new DKNetDataListModel(d->fetch()));
    d->proxy->sort(DKNetDataListModel::DescriptionColumn, Qt::AscendingOrder);
}

void DKNetContentWidget::refreshContent()
{
    refreshContent(false);
}
