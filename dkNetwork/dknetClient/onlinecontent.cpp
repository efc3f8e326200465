/*
 * Implements the table form of the online content: the base class supplies the items through
 * proxy(), and this file maps the hiddenColumns flags onto model columns and works out what can be
 * done with each item. entriesFor picks the actions from the item's cache state, status and error.
 * The context menu offers all of them, and a double click runs the first. Both run the chosen
 * action through perform with the section locked. Deleting or downloading refreshes the content
 * without resizing columns, and only when it reports success.
 */
#include "onlinecontent.h"

#include "dknetdatalistmodel.h"
#include "dknetwidgets_p.h"
#include "onlinecontent_p.h"

#include <QEvent>
#include <QMenu>
#include <QSortFilterProxyModel>

namespace {

// Ties one flag of the hiddenColumns property to the model column it hides, so the property can be
// read from and written to the table view.
struct ColumnFlag
{
    DKNetOnlineContent::Column flag;
    int column;
};

// Each Column enumerator appears exactly once, so the order of the rows does not matter to
// hiddenColumns or setHiddenColumns.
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

// The title of the error box, which the base class translates in this
// widget's context.
[[maybe_unused]] const char *const contentErrorTitle
        = QT_TRANSLATE_NOOP("DKNetOnlineContent", "Error");

} // namespace

// With caching on and CanCache set, the local copy decides the actions. For example, IsCached
// without IsUpToDate gives UpdateAndOpen, OpenOutdatedCopy and DeleteLocalCopy, and a double click
// then updates. LocallyCachedOnly is tested first, so it wins over IsCached. Without caching, only
// an item whose status is "done" can be opened. An item that fits neither case and has no error
// gets an empty list, so no menu opens.
QList<DKNetOnlineContentPrivate::Entry> DKNetOnlineContentPrivate::entriesFor(
        const DKNetData &item) const
{
    Q_Q(const DKNetOnlineContent);
    QList<Entry> entries;
    const DKNetData::CacheState state = item.cacheState();
    if (q->caching() && state.testFlag(DKNetData::CanCache)) {
        if (state.testFlag(DKNetData::LocallyCachedOnly))
            entries << Entry::OpenLocalCopy << Entry::DeleteLocalCopy;
        else if (state.testFlag(DKNetData::IsCached) && state.testFlag(DKNetData::IsUpToDate))
            entries << Entry::Open << Entry::DeleteLocalCopy;
        else if (state.testFlag(DKNetData::IsCached))
            entries << Entry::UpdateAndOpen << Entry::OpenOutdatedCopy << Entry::DeleteLocalCopy;
        else
            entries << Entry::DownloadAndOpen;
    } else if (item.status() == QLatin1String("done")) {
        // Both of these entries go to openRemote; only the menu text differs between firmware and
        // other content.
        entries << (item.contentType() == dkn::Firmware ? Entry::UpdateFirmware
                                                        : Entry::OpenOnTheFly);
    }
    // The error entry always comes last, so it is first only when it is the only entry, and a
    // double click then does nothing.
    if (!item.error().isEmpty())
        entries << Entry::ShowError;
    return entries;
}

// Translated in DKNetOnlineContent's context, the same context as the widget's other strings; a
// value outside the enum gives an empty string.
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

// Opening never refreshes. Deleting and downloading refresh without resizing the columns, and only
// when the call returns true, so a failed action leaves the table as it was.
void DKNetOnlineContentPrivate::perform(Entry entry, DKNetData &item)
{
    Q_Q(DKNetOnlineContent);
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

// The table shows the base class's proxy and starts sorted newest modification first. The initial
// device type is passed back through setDeviceType before attach() runs on the finished form.
DKNetOnlineContent::DKNetOnlineContent(QWidget *parent)
    : DKNetContentWidget(*new DKNetOnlineContentPrivate, parent)
{
    Q_D(DKNetOnlineContent);
    // Properties read back with their own type, not as plain numbers.
    qRegisterMetaType<Columns>();
    d->form.setupUi(this);
    d->form.tblOnlineContent->setModel(proxy());
    setConnectionWarning(d->form.frmConnectionWarning);
    d->form.tblOnlineContent->sortByColumn(DKNetDataListModel::ModifiedColumn, Qt::DescendingOrder);
    setDeviceType(deviceType());
    attach();
}

DKNetOnlineContent::~DKNetOnlineContent() = default;

QString DKNetOnlineContent::deviceSerial() const
{
    Q_D(const DKNetOnlineContent);
    return d->deviceSerial;
}

// Reads the state back from the view, so a column hidden any other way also shows up. For example,
// with the ID and Error columns hidden, this returns IDColumn | ErrorColumn, which is 2 | 256 =
// 258.
DKNetOnlineContent::Columns DKNetOnlineContent::hiddenColumns() const
{
    Q_D(const DKNetOnlineContent);
    Columns columns;
    for (const ColumnFlag &entry : columnFlags) {
        if (d->form.tblOnlineContent->isColumnHidden(entry.column))
            columns |= entry.flag;
    }
    return columns;
}

void DKNetOnlineContent::setDeviceSerial(const QString &deviceSerial)
{
    Q_D(DKNetOnlineContent);
    d->deviceSerial = deviceSerial;
}

// Sets every listed column, so any flag left out shows its column again: passing IDColumn alone
// hides the ID column and shows the other ten.
void DKNetOnlineContent::setHiddenColumns(DKNetOnlineContent::Columns columns)
{
    Q_D(DKNetOnlineContent);
    for (const ColumnFlag &entry : columnFlags)
        d->form.tblOnlineContent->setColumnHidden(entry.column, columns.testFlag(entry.flag));
}

// After retranslating, the content is refreshed with column resizing because translated text can
// change the widths; the base class still receives the event afterwards.
void DKNetOnlineContent::changeEvent(QEvent *event)
{
    Q_D(DKNetOnlineContent);
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        refreshContent(true);
    }
    DKNetContentWidget::changeEvent(event);
}

// One folder for every device type; the type only selects what is shown.
QString DKNetOnlineContent::cacheFolder(const QString &dataLocation) const
{
    // An empty data location gives no folder rather than a path at the filesystem root.
    return dataLocation.isEmpty() ? QString() : dataLocation + QLatin1String("/offlineContent/");
}

// Called in pairs around actions, true then false, so the table and the refresh button cannot
// start a second action while one runs.
void DKNetOnlineContent::lockContentSection(bool lock)
{
    Q_D(DKNetOnlineContent);
    d->form.tblOnlineContent->setEnabled(!lock);
    d->form.btnRefreshContent->setEnabled(!lock);
    DKNetWidgets::showBusy(this, lock);
}

// Resizes after the base refresh so the widths fit the new content.
void DKNetOnlineContent::refreshContent(bool resizeColumnsToContents)
{
    Q_D(DKNetOnlineContent);
    DKNetContentWidget::refreshContent(resizeColumnsToContents);
    if (resizeColumnsToContents)
        d->form.tblOnlineContent->resizeColumnsToContents();
}

void DKNetOnlineContent::on_btnRefreshContent_clicked()
{
    lockedRefresh();
}

// Shows no menu when the position hits no item or the item allows no action.
void DKNetOnlineContent::on_tblOnlineContent_customContextMenuRequested(const QPoint &pos)
{
    Q_D(DKNetOnlineContent);
    using Entry = DKNetOnlineContentPrivate::Entry;
    QTableView *table = d->form.tblOnlineContent;
    DKNetData item;
    if (!itemAt(table->indexAt(pos), item))
        return;
    const QList<Entry> entries = d->entriesFor(item);
    if (entries.isEmpty())
        return;

    QMenu menu;
    for (Entry entry : entries) {
        // A separator goes before the error entry only when other entries sit above it.
        if (entry == Entry::ShowError && !menu.isEmpty())
            menu.addSeparator();
        menu.addAction(DKNetOnlineContentPrivate::text(entry))->setData(int(entry));
    }
    // The first entry is bold because it is the one a double click performs.
    QAction *first = menu.actions().constFirst();
    QFont bold = first->font();
    bold.setWeight(QFont::Bold);
    first->setFont(bold);

    // Goes through the prompts object so the menu can be answered without a user; a null result
    // means it was dismissed.
    const QAction *chosen = prompts()->execMenu(&menu, table->viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    lockContentSection(true);
    d->perform(Entry(chosen->data().toInt()), item);
    lockContentSection(false);
}

// Locks the section even when nothing is performed. An error-only item is skipped here and can be
// opened only from the menu.
void DKNetOnlineContent::on_tblOnlineContent_doubleClicked(const QModelIndex &index)
{
    Q_D(DKNetOnlineContent);
    using Entry = DKNetOnlineContentPrivate::Entry;
    DKNetData item;
    if (!itemAt(index, item))
        return;
    lockContentSection(true);
    const QList<Entry> entries = d->entriesFor(item);
    if (!entries.isEmpty() && entries.constFirst() != Entry::ShowError)
        d->perform(entries.constFirst(), item);
    lockContentSection(false);
}
