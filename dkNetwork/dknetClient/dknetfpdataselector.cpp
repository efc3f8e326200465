/*
 * Shows the factory programming data list of the driver behind a named connection in a sortable
 * table, and keeps that table current. Each setter stores its value in the private object and then
 * reloads through refreshContent(). refreshContent() fetches the driver's list for the current
 * device type, swaps a new model into the sort proxy and applies the hidden columns again.
 * setConnectionName() also follows the driver's authentication changes. On each change it shows or
 * hides the connection warning and reloads the list.
 */
#include "dknetfpdataselector.h"

#include "dknetdriver.h"
#include "dknetfpdataselector_p.h"
#include "dknetwidgets_p.h"
#include "dknfpdata.h"

#include <QEvent>
#include <QSortFilterProxyModel>

namespace {
// Must match the HideColumn flags, whose bit n hides column n.
const int columnCount = 7;
const int modifiedColumn = 6;
} // namespace

DKNetFpDataSelector::DKNetFpDataSelector(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new DKNetFpDataSelectorPrivate(this))
{
    Q_D(DKNetFpDataSelector);
    // Properties read back with their own type, not as plain numbers.
    qRegisterMetaType<dkn::DeviceType>();
    qRegisterMetaType<dkn::ProgrammingModes>();
    qRegisterMetaType<HideColumns>();
    d->form.setupUi(this);
    d->form.tblFPData->setModel(d->proxy);
    // Newest changes come first, sorted on the modified column.
    d->form.tblFPData->sortByColumn(modifiedColumn, Qt::DescendingOrder);
    // The warning stays visible until a driver reports that it is authenticated.
    d->form.frmConnectionWarning->show();
    refreshContent(true);
}

DKNetFpDataSelector::~DKNetFpDataSelector() = default;

dkn::DeviceType DKNetFpDataSelector::deviceType() const
{
    Q_D(const DKNetFpDataSelector);
    return d->deviceType;
}

dkn::ProgrammingModes DKNetFpDataSelector::programmingModes() const
{
    Q_D(const DKNetFpDataSelector);
    return d->programmingModes;
}

DKNetFpDataSelector::HideColumns DKNetFpDataSelector::hiddenColumns() const
{
    Q_D(const DKNetFpDataSelector);
    return d->hiddenColumns;
}

void DKNetFpDataSelector::setConnectionName(const QString &connectionName)
{
    Q_D(DKNetFpDataSelector);
    d->connectionName = connectionName;
    // Drops the link to the previous driver, so only the current driver's authentication changes
    // reach this widget. Disconnecting a connection that was never made does nothing.
    disconnect(d->subscription);
    DKNetDriver *driver = d->driver();
    d->subscription = connect(driver, &DKNetDriver::authenticationChanged, this,
                              &DKNetFpDataSelector::authenticationChanged);
    // The warning follows the new driver's state at once, without waiting for a signal.
    d->form.frmConnectionWarning->setVisible(!driver->isAuthenticated());
    refreshContent(true);
}

void DKNetFpDataSelector::setDeviceType(dkn::DeviceType deviceType)
{
    Q_D(DKNetFpDataSelector);
    d->deviceType = deviceType;
    refreshContent(true);
}

void DKNetFpDataSelector::setProgModes(dkn::ProgrammingModes modes)
{
    Q_D(DKNetFpDataSelector);
    d->programmingModes = modes;
    refreshContent(true);
}

void DKNetFpDataSelector::setHiddenColumns(DKNetFpDataSelector::HideColumns columns)
{
    Q_D(DKNetFpDataSelector);
    d->hiddenColumns = columns;
    refreshContent(true);
}

void DKNetFpDataSelector::changeEvent(QEvent *event)
{
    Q_D(DKNetFpDataSelector);
    // Retranslates the generated form's texts when the application language changes. Every event,
    // this one included, still goes on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    QWidget::changeEvent(event);
}

void DKNetFpDataSelector::authenticationChanged(bool isAuthenticated)
{
    Q_D(DKNetFpDataSelector);
    d->form.frmConnectionWarning->setVisible(!isAuthenticated);
    refreshContent(true);
}

void DKNetFpDataSelector::refreshContent(bool resizeColumnsToContents)
{
    Q_D(DKNetFpDataSelector);
    QTableView *table = d->form.tblFPData;
    // Each refresh asks the driver for the list of the current device type and builds a new list
    // model from it.
    DKNetWidgets::replaceSourceModel(d->proxy,
                                     new DknFpDataList(d->driver()->getFPDataList(d->deviceType)));
    for (int column = 0; column < columnCount; ++column)
        table->setColumnHidden(column, d->hiddenColumns.testFlag(HideColumn(1 << column)));
    // Widths are refit only on request, so the overload without parameters keeps any widths the
    // user has changed.
    if (resizeColumnsToContents)
        table->resizeColumnsToContents();
}

void DKNetFpDataSelector::refreshContent()
{
    refreshContent(false);
}

// Connected by name through the form's auto-connection. A manual refresh also refits the columns.
void DKNetFpDataSelector::on_btnRefreshContent_clicked()
{
    refreshContent(true);
}
