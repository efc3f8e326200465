/*
 * Runs the restore-point list: the form's table shows a QSortFilterProxyModel over a
 * RestorePointListModel, so every table index is mapped through the proxy before it reaches the
 * model. Each property setter stores its value in the private part and calls reload, which reads
 * all restore points of storagePath and hands them to the model with the profile plus an
 * identifier and firmware version, each cleared or kept by the filter combo. The context menu and
 * the delete, export and import steps ask through the replaceable prompts object while holding a
 * guard, and drop the answer when the guard reports that what the list serves is gone.
 */
#include "restorepointlistwidget.h"
#include "restorepointlistwidget_p.h"

#include <QEvent>
#include <QMenu>
#include <QStandardPaths>

namespace {

// Entries of the filter combo, in the order of the form.
enum FilterEntry {
    AllRestorePoints,
    ThisDevice,
    ThisFirmwareVersion,
    ThisDeviceAndFirmwareVersion
};

// Column k maps to flag 1 << k, so the model's column order must follow the enum: column 0 gives
// CreatedColumn (1), column 4 gives 16, DescriptionColumn.
RestorePointListWidget::Column columnFlag(int column)
{
    return RestorePointListWidget::Column(1 << column);
}

} // namespace

RestorePointListWidget::RestorePointListWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d_ptr(new RestorePointListWidgetPrivate(this))
{
    Q_D(RestorePointListWidget);
    d->form.setupUi(this);
    d->sortProxy.setSourceModel(&d->listModel);
    d->form.tblRestorePoints->setModel(&d->sortProxy);
    // Descending on column 0, the Created column, which puts the newest first.
    d->form.tblRestorePoints->sortByColumn(0, Qt::DescendingOrder);

    // Loaded once the embedding page has set its properties.
    QMetaObject::invokeMethod(this, "reload", Qt::QueuedConnection);
}

RestorePointListWidget::~RestorePointListWidget()
{
    Q_D(RestorePointListWidget);
    // The table is a child widget and is deleted by QWidget after d_ptr, which owns the proxy and
    // the model, is gone; unhooking it here keeps it from referring to them once they are
    // destroyed.
    d->form.tblRestorePoints->setModel(nullptr);
}

RestorePoint::Profile RestorePointListWidget::profile() const
{
    Q_D(const RestorePointListWidget);
    return d->profile;
}

QString RestorePointListWidget::uniqueIdentifier() const
{
    Q_D(const RestorePointListWidget);
    return d->uniqueIdentifier;
}

QString RestorePointListWidget::firmwareVersion() const
{
    Q_D(const RestorePointListWidget);
    return d->firmwareVersion;
}

QString RestorePointListWidget::customStoragePath() const
{
    Q_D(const RestorePointListWidget);
    return d->customStoragePath;
}

RestorePointListWidget::Columns RestorePointListWidget::hiddenColumns() const
{
    Q_D(const RestorePointListWidget);
    Columns columns;
    // Read from the view's current state, not from a stored value, so it reports whatever columns
    // the table has hidden.
    for (int column = 0; column < d->listModel.columnCount(); ++column) {
        if (d->form.tblRestorePoints->isColumnHidden(column))
            columns |= columnFlag(column);
    }
    return columns;
}

QString RestorePointListWidget::storagePath() const
{
    Q_D(const RestorePointListWidget);
    // An empty custom path falls back to the application-data folder, which can itself be empty;
    // reload then clears the list.
    return d->customStoragePath.isEmpty() ? defaultStoragePath() : d->customStoragePath;
}

void RestorePointListWidget::setPrompts(RestorePointListPrompts *prompts)
{
    Q_D(RestorePointListWidget);
    // Null installs a fresh default instance; the previous prompts object is deleted either way.
    d->prompts.reset(prompts ? prompts : new RestorePointListPrompts);
}

void RestorePointListWidget::setPromptGuard(
        std::function<std::unique_ptr<RestorePointListGuard>()> makeGuard)
{
    Q_D(RestorePointListWidget);
    d->makeGuard = std::move(makeGuard);
}

void RestorePointListWidget::reload(bool resizeColumnsToContents)
{
    Q_D(RestorePointListWidget);
    const QString folder = storagePath();
    // With no folder to read, the rows of a previous folder are dropped rather than kept.
    if (folder.isEmpty()) {
        d->listModel.clear();
        return;
    }

    // The filter works on copies, so the stored properties keep their values whichever entry is
    // chosen; e.g. ThisDevice passes the identifier and an empty firmware version.
    QString uniqueIdentifier = d->uniqueIdentifier;
    QString firmwareVersion = d->firmwareVersion;
    switch (d->form.cmbFilter->currentIndex()) {
    case AllRestorePoints:
        uniqueIdentifier.clear();
        firmwareVersion.clear();
        break;
    case ThisDevice:
        firmwareVersion.clear();
        break;
    case ThisFirmwareVersion:
        uniqueIdentifier.clear();
        break;
    // ThisDeviceAndFirmwareVersion, and any other index, passes both values.
    default:
        break;
    }

    d->listModel.setSourceData(RestorePoint::loadAll(folder), d->profile, uniqueIdentifier,
                               firmwareVersion);
    // Setters, the language change and the menu's reload resize the columns; filter changes and
    // the reloads after delete or import keep the user's widths.
    if (resizeColumnsToContents)
        d->form.tblRestorePoints->resizeColumnsToContents();
}

void RestorePointListWidget::reload()
{
    // The no-argument slot is the one the queued first load reaches by name, so that load keeps
    // the widths from the form.
    reload(false);
}

void RestorePointListWidget::setProfile(RestorePoint::Profile profile)
{
    Q_D(RestorePointListWidget);
    d->profile = profile;
    reload(true);
}

void RestorePointListWidget::setUniqueIdentifier(const QString &uniqueIdentifier)
{
    Q_D(RestorePointListWidget);
    d->uniqueIdentifier = uniqueIdentifier;
    reload(true);
}

void RestorePointListWidget::setFirmwareVersion(const QString &firmwareVersion)
{
    Q_D(RestorePointListWidget);
    d->firmwareVersion = firmwareVersion;
    reload(true);
}

void RestorePointListWidget::setCustomStoragePath(const QString &customStoragePath)
{
    Q_D(RestorePointListWidget);
    d->customStoragePath = customStoragePath;
    reload(true);
}

void RestorePointListWidget::setHiddenColumns(Columns columns)
{
    Q_D(RestorePointListWidget);
    for (int column = 0; column < d->listModel.columnCount(); ++column)
        d->form.tblRestorePoints->setColumnHidden(column, columns.testFlag(columnFlag(column)));
}

QString RestorePointListWidget::defaultStoragePath()
{
    // writableLocation can return an empty text, and then so does this; otherwise the result is a
    // subfolder ending in a slash.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return location.isEmpty() ? QString() : location + QLatin1String("/RestorePoints/");
}

void RestorePointListWidget::changeEvent(QEvent *event)
{
    Q_D(RestorePointListWidget);
    if (event->type() == QEvent::LanguageChange) {
        // A new language starts the filter over at its first entry.
        d->form.retranslateUi(this);
        d->form.cmbFilter->setCurrentIndex(AllRestorePoints);
        reload(true);
    }
    QWidget::changeEvent(event);
}

void RestorePointListWidget::on_tblRestorePoints_customContextMenuRequested(const QPoint &pos)
{
    Q_D(RestorePointListWidget);
    QTableView *table = d->form.tblRestorePoints;
    // Over empty space indexAt is invalid and stays invalid after mapping, so only import and
    // reload are offered there.
    const QModelIndex index = d->sortProxy.mapToSource(table->indexAt(pos));

    QMenu menu;
    QAction *loadAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *exportAction = nullptr;
    // sourceData returns a RestorePoint by value, so the chosen action works on the point as it
    // was when the menu opened.
    RestorePoint restorePoint;
    if (index.isValid()) {
        restorePoint = d->listModel.sourceData(index);
        loadAction = menu.addAction(tr("Load RestorePoint"));
        // Bold singles out loading, which a double click also does.
        QFont font = loadAction->font();
        font.setWeight(QFont::Bold);
        loadAction->setFont(font);
        menu.addSeparator();
        deleteAction = menu.addAction(tr("Delete RestorePoint"));
        menu.addSeparator();
        exportAction = menu.addAction(tr("Export RestorePoint to file..."));
    }
    QAction *importAction = menu.addAction(tr("Import RestorePoint from file..."));
    menu.addSeparator();
    QAction *reloadAction = menu.addAction(tr("Reload RestorePoint list"));

    QAction *chosen = nullptr;
    {
        // The guard lives only while the menu is open; when it reports gone, the choice is
        // ignored. Each follow-up step takes its own guard for its own question.
        const auto guard = d->guard();
        chosen = d->prompts->execMenu(&menu, table->viewport()->mapToGlobal(pos));
        if (RestorePointListWidgetPrivate::gone(guard))
            return;
    }
    // Null means the menu closed without a choice; actions left null over empty space can never
    // equal a non-null choice.
    if (!chosen)
        return;
    if (chosen == loadAction)
        emit restorePointSelected(restorePoint);
    else if (chosen == deleteAction)
        deleteRestorePoint(restorePoint);
    else if (chosen == exportAction)
        exportRestorePoint(restorePoint);
    else if (chosen == importAction)
        importRestorePoint();
    else if (chosen == reloadAction)
        reload(true);
}

void RestorePointListWidget::on_tblRestorePoints_doubleClicked(const QModelIndex &index)
{
    Q_D(RestorePointListWidget);
    // A double click on a description edits it instead.
    const QModelIndex source = d->sortProxy.mapToSource(index);
    if (source.isValid() && columnFlag(source.column()) != DescriptionColumn)
        emit restorePointSelected(d->listModel.sourceData(source));
}

void RestorePointListWidget::on_cmbFilter_currentIndexChanged(int)
{
    reload(false);
}

void RestorePointListWidget::deleteRestorePoint(RestorePoint restorePoint)
{
    Q_D(RestorePointListWidget);
    const auto guard = d->guard();
    // The question is answered before gone is checked, so a cancel and a vanished target both stop
    // before anything is removed.
    if (!d->prompts->confirm(this, tr("Confirmation"),
                             tr("Are you sure you want to delete the selected RestorePoint?"))
        || RestorePointListWidgetPrivate::gone(guard))
        return;
    // The list is read back from disk afterwards instead of the row being taken out of the model.
    restorePoint.removeFromFilesystem();
    reload(false);
}

void RestorePointListWidget::exportRestorePoint(const RestorePoint &restorePoint)
{
    Q_D(RestorePointListWidget);
    const auto guard = d->guard();
    const QString fileName
            = d->prompts->saveFileName(this, tr("Export RestorePoint to file"),
                                       tr("RestorePoints (*.rsp)"), QStringLiteral("rsp"));
    // Written only when a name was chosen and the guard still holds.
    if (!fileName.isEmpty() && !RestorePointListWidgetPrivate::gone(guard))
        restorePoint.exportToFile(fileName);
}

void RestorePointListWidget::importRestorePoint()
{
    Q_D(RestorePointListWidget);
    const auto guard = d->guard();
    const QString fileName = d->prompts->openFileName(this, tr("Import RestorePoint from file"),
                                                      tr("RestorePoints (*.rsp)"));
    if (fileName.isEmpty() || RestorePointListWidgetPrivate::gone(guard))
        return;
    // The list is reloaded only when the file gives a valid point and writing it into storagePath
    // succeeds; otherwise nothing visible changes.
    RestorePoint restorePoint = RestorePoint::importFromFile(fileName);
    if (restorePoint.isValid() && restorePoint.writeToFile(storagePath(), QString()))
        reload(false);
}
