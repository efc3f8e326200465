#include "onlinecontent_minimized.h"

#include "dknetcontentsource_p.h"
#include "dknetdatalistmodel.h"
#include "ui_onlinecontent_minimized.h"

#include <QEvent>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

class DKNetOnlineContentMinimizedPrivate
{
public:
    explicit DKNetOnlineContentMinimizedPrivate(DKNetOnlineContentMinimized *q);

    // The item in a row of the selection box; false without one.
    bool itemAt(int row, DKNetData &item) const;
    void updateConnectionWarning();
    // Lock, refresh, unlock.
    void lockedRefresh();

    DKNetOnlineContentMinimized *const q;
    Ui::DKNetOnlineContentMinimizedWidget form;
    DKNetContentSource *const source;
    bool hideConnectionWarning = false;
    QSortFilterProxyModel *const proxy;
};

DKNetOnlineContentMinimizedPrivate::DKNetOnlineContentMinimizedPrivate(
        DKNetOnlineContentMinimized *q)
    : q(q)
    , source(new DKNetContentSource(dkn::TyrlinPlus, dkn::CustomData, dkn::Firmware, q))
    , proxy(new QSortFilterProxyModel(q))
{ }

bool DKNetOnlineContentMinimizedPrivate::itemAt(int row, DKNetData &item) const
{
    const auto *model = qobject_cast<DKNetDataListModel *>(proxy->sourceModel());
    const QModelIndex index = proxy->mapToSource(proxy->index(row, 0));
    if (!model || !index.isValid())
        return false;
    item = model->sourceData(index);
    return true;
}

void DKNetOnlineContentMinimizedPrivate::updateConnectionWarning()
{
    form.frmConnectionWarning->setVisible(!hideConnectionWarning && !source->isAuthenticated());
}

void DKNetOnlineContentMinimizedPrivate::lockedRefresh()
{
    q->lockContentSection(true);
    q->refreshContent(false);
    q->lockContentSection(false);
}

DKNetOnlineContentMinimized::DKNetOnlineContentMinimized(QWidget *parent)
    : QWidget(parent)
    , d(new DKNetOnlineContentMinimizedPrivate(this))
{
    qRegisterMetaType<DKNetDataDescriptor>();
    d->form.setupUi(this);
    d->form.cb_onlineContent->setModel(d->proxy);
    connect(d->source, &DKNetContentSource::authenticationChanged, this,
            &DKNetOnlineContentMinimized::authenticationChanged);
    connect(d->source, &DKNetContentSource::contentReady, this,
            &DKNetOnlineContentMinimized::contentReady);
    connect(d->source, &DKNetContentSource::cachedContentReady, this,
            &DKNetOnlineContentMinimized::cachedContentReady);

    // Idle: the button shows once an item that can be flashed is chosen.
    d->form.pb_flashToDevice->hide();
    d->form.pgrBar_updateProgress->hide();
    d->form.lbl_progressInformation->hide();
    d->form.frmConnectionWarning->hide();
    setDeviceType(d->source->deviceType);
    attach();
}

DKNetOnlineContentMinimized::~DKNetOnlineContentMinimized() = default;

QString DKNetOnlineContentMinimized::connectionName() const
{
    return d->source->connectionName;
}

dkn::DeviceType DKNetOnlineContentMinimized::deviceType() const
{
    return d->source->deviceType;
}

QString DKNetOnlineContentMinimized::deviceUID() const
{
    return d->source->deviceUid;
}

dkn::DataTypes DKNetOnlineContentMinimized::dataTypes() const
{
    return d->source->dataTypes;
}

dkn::ContentTypes DKNetOnlineContentMinimized::contentTypes() const
{
    return d->source->contentTypes;
}

bool DKNetOnlineContentMinimized::caching() const
{
    return d->source->caching;
}

bool DKNetOnlineContentMinimized::hideConnectionWarning() const
{
    return d->hideConnectionWarning;
}

bool DKNetOnlineContentMinimized::openLocal(const DKNetData &item)
{
    return d->source->openLocal(item);
}

bool DKNetOnlineContentMinimized::removeLocalData(DKNetData &item)
{
    return d->source->removeLocalData(item);
}

bool DKNetOnlineContentMinimized::downloadAndOpen(DKNetData &item)
{
    return d->source->downloadAndOpen(item);
}

bool DKNetOnlineContentMinimized::openRemote(const DKNetData &item)
{
    return d->source->openRemote(item);
}

void DKNetOnlineContentMinimized::showError(const DKNetDataDescriptor &descriptor)
{
    d->source->showError(this, tr("Error"), descriptor);
}

void DKNetOnlineContentMinimized::setPrompts(DKNetPrompts *prompts)
{
    d->source->prompts.reset(prompts ? prompts : new DKNetPrompts);
}

void DKNetOnlineContentMinimized::attach()
{
    d->source->attach();
    d->updateConnectionWarning();
    d->lockedRefresh();
}

void DKNetOnlineContentMinimized::setConnectionName(const QString &connectionName)
{
    d->source->connectionName = connectionName;
    attach();
}

void DKNetOnlineContentMinimized::setDeviceType(dkn::DeviceType deviceType)
{
    d->source->deviceType = deviceType;
    d->source->cacheFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QLatin1String("/OfflineContent/");
    refreshContent(false);
}

void DKNetOnlineContentMinimized::setDeviceUID(const QString &deviceUid)
{
    d->source->deviceUid = deviceUid;
    refreshContent(false);
}

void DKNetOnlineContentMinimized::setDataTypes(dkn::DataTypes dataTypes)
{
    d->source->dataTypes = dataTypes;
    refreshContent(false);
}

void DKNetOnlineContentMinimized::setContentTypes(dkn::ContentTypes contentTypes)
{
    d->source->contentTypes = contentTypes;
    refreshContent(false);
}

void DKNetOnlineContentMinimized::setCaching(bool caching)
{
    d->source->caching = caching;
    refreshContent(false);
}

void DKNetOnlineContentMinimized::setHideConnectionWarning(bool hide)
{
    d->hideConnectionWarning = hide;
    d->updateConnectionWarning();
}

void DKNetOnlineContentMinimized::showFirmwareUpdateProgress(int progress)
{
    d->form.pb_flashToDevice->hide();
    d->form.pgrBar_updateProgress->show();
    d->form.lbl_progressInformation->show();

    QString status;
    if (progress == 0) {
        d->form.pgrBar_updateProgress->setValue(0);
        status = tr("Starting update...");
    } else if (progress == 100) {
        d->form.pgrBar_updateProgress->setValue(100);
        status = tr("Finished!");
    } else if (progress > 100) {
        status = tr("Error :-(");
    } else {
        // The bar ignores values outside its range.
        d->form.pgrBar_updateProgress->setValue(progress);
        status = tr("Update in progress...");
    }
    d->form.lbl_progressInformation->setText(status);
}

void DKNetOnlineContentMinimized::hideFirmwareUpdateProgress()
{
    d->form.pb_flashToDevice->setEnabled(true);
    d->form.pb_flashToDevice->show();
    d->form.pgrBar_updateProgress->hide();
    d->form.lbl_progressInformation->hide();
}

void DKNetOnlineContentMinimized::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        refreshContent(false);
    }
    QWidget::changeEvent(event);
}

void DKNetOnlineContentMinimized::authenticationChanged(bool isAuthenticated)
{
    d->form.frmConnectionWarning->setVisible(!d->hideConnectionWarning && !isAuthenticated);
    d->lockedRefresh();
}

void DKNetOnlineContentMinimized::lockContentSection(bool lock)
{
    d->form.cb_onlineContent->setEnabled(!lock);
    DKNetWidgets::showBusy(this, lock);
}

// There is no table here, so there are no columns to resize.
void DKNetOnlineContentMinimized::refreshContent(bool)
{
    const int position = d->form.cb_onlineContent->currentIndex();
    DKNetWidgets::replaceSourceModel(d->proxy, new DKNetDataListModel(d->source->fetch()));
    d->proxy->sort(DKNetDataListModel::DescriptionColumn, Qt::AscendingOrder);
    if (position >= 0)
        d->form.cb_onlineContent->setCurrentIndex(position);
}

void DKNetOnlineContentMinimized::refreshContent()
{
    refreshContent(false);
}

void DKNetOnlineContentMinimized::on_pb_flashToDevice_clicked()
{
    DKNetData item;
    if (!d->itemAt(d->form.cb_onlineContent->currentIndex(), item))
        return;
    lockContentSection(true);
    if (item.status() == QLatin1String("done")) {
        // Stays disabled while the page runs the update.
        d->form.pb_flashToDevice->setEnabled(false);
        openRemote(item);
    }
    lockContentSection(false);
}

void DKNetOnlineContentMinimized::on_cb_onlineContent_currentIndexChanged(int index)
{
    QPushButton *flash = d->form.pb_flashToDevice;
    flash->setEnabled(true);
    flash->hide();
    DKNetData item;
    if (index < 0 || !d->itemAt(index, item))
        return;

    d->form.lbl_onlineContentInfo->setText(tr("Features: Governor") + tr("\nCreated: ")
                                           + item.created().toString(Qt::TextDate)
                                           + tr("\nStatus: ") + item.status());
    // Only an item that is done can be flashed.
    if (item.status() == QLatin1String("done")) {
        flash->setText(tr("Flash to device"));
        flash->show();
    }
}
