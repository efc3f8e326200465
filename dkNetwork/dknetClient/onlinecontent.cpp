#include "onlinecontent.h"

#include "dknetdatalistmodel.h"
#include "onlinecontent_p.h"

#include <QEvent>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

namespace {

struct ColumnFlag
{
    DKNetOnlineContent::Column flag;
    int column;
};

const ColumnFlag columnFlags[] = {
    {DKNetOnlineContent::DataTypeColumn, DKNetDataListModel::DataColumn},
    {DKNetOnlineContent::IDColumn, DKNetDataListModel::IdColumn},
    {DKNetOnlineContent::ContentTypeColumn, DKNetDataListModel::ContentTypeColumn},
    {DKNetOnlineContent::CacheStateColumn, DKNetDataListModel::CachingColumn},
    {DKNetOnlineContent::DescriptionColumn, DKNetDataListModel::DescriptionColumn},
    {DKNetOnlineContent::FilenameColumn, DKNetDataListModel::FilenameColumn},
    {DKNetOnlineContent::StatusColumn, DKNetDataListModel::StatusColumn},
    {DKNetOnlineContent::ChecksumColumn, DKNetDataListModel::ChecksumColumn},
    {DKNetOnlineContent::ErrorColumn, DKNetDataListModel::ErrorColumn},
    {DKNetOnlineContent::CreatedColumn, DKNetDataListModel::CreatedColumn},
    {DKNetOnlineContent::ModifiedColumn, DKNetDataListModel::ModifiedColumn},
};

} // namespace

DKNetOnlineContentPrivate::DKNetOnlineContentPrivate(DKNetOnlineContent *q)
    : q(q)
    , source(new DKNetContentSource(dkn::Tyrlin, dkn::AllData, dkn::AllContent, q))
    , proxy(new QSortFilterProxyModel(q))
{ }

QList<DKNetOnlineContentPrivate::Entry>
DKNetOnlineContentPrivate::entriesFor(const DKNetData &item) const
{
    QList<Entry> entries;
    const DKNetData::CacheState state = item.cacheState();
    if (source->usesCache(item)) {
        if (state.testFlag(DKNetData::LocallyCachedOnly))
            entries << Entry::OpenLocalCopy << Entry::DeleteLocalCopy;
        else if (state.testFlag(DKNetData::IsCached) && state.testFlag(DKNetData::IsUpToDate))
            entries << Entry::Open << Entry::DeleteLocalCopy;
        else if (state.testFlag(DKNetData::IsCached))
            entries << Entry::UpdateAndOpen << Entry::OpenOutdatedCopy << Entry::DeleteLocalCopy;
        else
            entries << Entry::DownloadAndOpen;
    } else if (item.status() == QLatin1String("done")) {
        entries << (item.contentType() == dkn::Firmware ? Entry::UpdateFirmware
                                                         : Entry::OpenOnTheFly);
    }
    if (!item.error().isEmpty())
        entries << Entry::ShowError;
    return entries;
}

QString DKNetOnlineContentPrivate::text(Entry entry)
{
    switch (entry) {
    case Entry::OpenLocalCopy:
        return DKNetOnlineContent::tr("Open local copy...");
    case Entry::Open:
        return DKNetOnlineContent::tr("Open...");
    case Entry::UpdateAndOpen:
        return DKNetOnlineContent::tr("Update and open...");
    case Entry::OpenOutdatedCopy:
        return DKNetOnlineContent::tr("Open outdated local copy...");
    case Entry::DeleteLocalCopy:
        return DKNetOnlineContent::tr("Delete local copy");
    case Entry::DownloadAndOpen:
        return DKNetOnlineContent::tr("Download and open...");
    case Entry::UpdateFirmware:
        return DKNetOnlineContent::tr("Update firmware...");
    case Entry::OpenOnTheFly:
        return DKNetOnlineContent::tr("Open on the fly...");
    case Entry::ShowError:
        return DKNetOnlineContent::tr("Show Error");
    }
    return QString();
}

void DKNetOnlineContentPrivate::perform(Entry entry, DKNetData &item)
{
    switch (entry) {
    case Entry::OpenLocalCopy:
    case Entry::Open:
    case Entry::OpenOutdatedCopy:
        q->openLocal(item);
        break;
    case Entry::DeleteLocalCopy:
        if (q->removeLocalData(item))
            q->refreshContent(false);
        break;
    case Entry::DownloadAndOpen:
    case Entry::UpdateAndOpen:
        if (q->downloadAndOpen(item))
            q->refreshContent(false);
        break;
    case Entry::UpdateFirmware:
    case Entry::OpenOnTheFly:
        q->openRemote(item);
        break;
    case Entry::ShowError:
        q->showError(item);
        break;
    }
}

bool DKNetOnlineContentPrivate::itemAt(const QModelIndex &proxyIndex, DKNetData &item) const
{
    const DKNetDataListModel *model = listModel();
    const QModelIndex index = proxy->mapToSource(proxyIndex);
    if (!model || !index.isValid())
        return false;
    item = model->sourceData(index);
    return true;
}

DKNetDataListModel *DKNetOnlineContentPrivate::listModel() const
{
    return qobject_cast<DKNetDataListModel *>(proxy->sourceModel());
}

void DKNetOnlineContentPrivate::updateConnectionWarning()
{
    form.frmConnectionWarning->setVisible(!hideConnectionWarning && !source->isAuthenticated());
}

void DKNetOnlineContentPrivate::lockedRefresh()
{
    q->lockContentSection(true);
    q->refreshContent(true);
    q->lockContentSection(false);
}

DKNetOnlineContent::DKNetOnlineContent(QWidget *parent)
    : QWidget(parent)
    , d(new DKNetOnlineContentPrivate(this))
{
    qRegisterMetaType<DKNetDataDescriptor>();
    d->form.setupUi(this);
    d->form.tblOnlineContent->setModel(d->proxy);
    connect(d->source, &DKNetContentSource::authenticationChanged, this,
            &DKNetOnlineContent::authenticationChanged);
    connect(d->source, &DKNetContentSource::contentReady, this, &DKNetOnlineContent::contentReady);
    connect(d->source, &DKNetContentSource::cachedContentReady, this,
            &DKNetOnlineContent::cachedContentReady);

    d->form.tblOnlineContent->sortByColumn(DKNetDataListModel::ModifiedColumn,
                                           Qt::DescendingOrder);
    setDeviceType(d->source->deviceType);
    attach();
}

DKNetOnlineContent::~DKNetOnlineContent() = default;

QString DKNetOnlineContent::connectionName() const
{
    return d->source->connectionName;
}

dkn::DeviceType DKNetOnlineContent::deviceType() const
{
    return d->source->deviceType;
}

QString DKNetOnlineContent::deviceUID() const
{
    return d->source->deviceUid;
}

QString DKNetOnlineContent::deviceSerial() const
{
    return d->deviceSerial;
}

dkn::DataTypes DKNetOnlineContent::dataTypes() const
{
    return d->source->dataTypes;
}

dkn::ContentTypes DKNetOnlineContent::contentTypes() const
{
    return d->source->contentTypes;
}

DKNetOnlineContent::Columns DKNetOnlineContent::hiddenColumns() const
{
    Columns columns;
    for (const ColumnFlag &entry : columnFlags) {
        if (d->form.tblOnlineContent->isColumnHidden(entry.column))
            columns |= entry.flag;
    }
    return columns;
}

bool DKNetOnlineContent::hideConnectionWarning() const
{
    return d->hideConnectionWarning;
}

bool DKNetOnlineContent::caching() const
{
    return d->source->caching;
}

bool DKNetOnlineContent::openLocal(const DKNetData &item)
{
    return d->source->openLocal(item);
}

bool DKNetOnlineContent::removeLocalData(DKNetData &item)
{
    return d->source->removeLocalData(item);
}

bool DKNetOnlineContent::downloadAndOpen(DKNetData &item)
{
    return d->source->downloadAndOpen(item);
}

bool DKNetOnlineContent::openRemote(const DKNetData &item)
{
    return d->source->openRemote(item);
}

void DKNetOnlineContent::showError(const DKNetDataDescriptor &descriptor)
{
    d->source->showError(this, tr("Error"), descriptor);
}

void DKNetOnlineContent::setPrompts(DKNetPrompts *prompts)
{
    d->source->prompts.reset(prompts ? prompts : new DKNetPrompts);
}

void DKNetOnlineContent::attach()
{
    d->source->attach();
    d->updateConnectionWarning();
    d->lockedRefresh();
}

void DKNetOnlineContent::setConnectionName(const QString &connectionName)
{
    d->source->connectionName = connectionName;
    attach();
}

void DKNetOnlineContent::setDeviceType(dkn::DeviceType deviceType)
{
    d->source->deviceType = deviceType;
    // One folder for every device type; the type only selects what is shown.
    d->source->cacheFolder.clear();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!location.isEmpty())
        d->source->cacheFolder = location + QLatin1String("/offlineContent/");
    refreshContent(true);
}

void DKNetOnlineContent::setDeviceUID(const QString &deviceUid)
{
    d->source->deviceUid = deviceUid;
    refreshContent(true);
}

void DKNetOnlineContent::setDeviceSerial(const QString &deviceSerial)
{
    d->deviceSerial = deviceSerial;
}

void DKNetOnlineContent::setDataTypes(dkn::DataTypes dataTypes)
{
    d->source->dataTypes = dataTypes;
    refreshContent(true);
}

void DKNetOnlineContent::setContentTypes(dkn::ContentTypes contentTypes)
{
    d->source->contentTypes = contentTypes;
    refreshContent(true);
}

void DKNetOnlineContent::setHiddenColumns(DKNetOnlineContent::Columns columns)
{
    for (const ColumnFlag &entry : columnFlags)
        d->form.tblOnlineContent->setColumnHidden(entry.column, columns.testFlag(entry.flag));
}

void DKNetOnlineContent::setHideConnectionWarning(bool hide)
{
    d->hideConnectionWarning = hide;
    d->updateConnectionWarning();
}

void DKNetOnlineContent::setCaching(bool caching)
{
    d->source->caching = caching;
    refreshContent(true);
}

void DKNetOnlineContent::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        refreshContent(true);
    }
    QWidget::changeEvent(event);
}

void DKNetOnlineContent::authenticationChanged(bool isAuthenticated)
{
    d->form.frmConnectionWarning->setVisible(!d->hideConnectionWarning && !isAuthenticated);
    d->lockedRefresh();
}

void DKNetOnlineContent::lockContentSection(bool lock)
{
    d->form.tblOnlineContent->setEnabled(!lock);
    d->form.btnRefreshContent->setEnabled(!lock);
    DKNetWidgets::showBusy(this, lock);
}

void DKNetOnlineContent::refreshContent(bool resizeColumnsToContents)
{
    DKNetWidgets::replaceSourceModel(d->proxy, new DKNetDataListModel(d->source->fetch()));
    d->proxy->sort(DKNetDataListModel::DescriptionColumn, Qt::AscendingOrder);
    if (resizeColumnsToContents)
        d->form.tblOnlineContent->resizeColumnsToContents();
}

void DKNetOnlineContent::refreshContent()
{
    refreshContent(false);
}

void DKNetOnlineContent::on_btnRefreshContent_clicked()
{
    d->lockedRefresh();
}

void DKNetOnlineContent::on_tblOnlineContent_customContextMenuRequested(const QPoint &pos)
{
    using Entry = DKNetOnlineContentPrivate::Entry;
    QTableView *table = d->form.tblOnlineContent;
    DKNetData item;
    if (!d->itemAt(table->indexAt(pos), item))
        return;
    const QList<Entry> entries = d->entriesFor(item);
    if (entries.isEmpty())
        return;

    QMenu menu;
    for (Entry entry : entries) {
        if (entry == Entry::ShowError && !menu.isEmpty())
            menu.addSeparator();
        QAction *action = menu.addAction(DKNetOnlineContentPrivate::text(entry));
        action->setData(int(entry));
    }
    QFont bold = menu.actions().constFirst()->font();
    bold.setWeight(QFont::Bold);
    menu.actions().constFirst()->setFont(bold);

    const QAction *chosen
            = d->source->prompts->execMenu(&menu, table->viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    lockContentSection(true);
    d->perform(Entry(chosen->data().toInt()), item);
    lockContentSection(false);
}

void DKNetOnlineContent::on_tblOnlineContent_doubleClicked(const QModelIndex &index)
{
    using Entry = DKNetOnlineContentPrivate::Entry;
    DKNetData item;
    if (!d->itemAt(index, item))
        return;
    lockContentSection(true);
    const QList<Entry> entries = d->entriesFor(item);
    if (!entries.isEmpty() && entries.constFirst() != Entry::ShowError)
        d->perform(entries.constFirst(), item);
    lockContentSection(false);
}
