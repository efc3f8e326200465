#include "dknetfpdataselector.h"

#include "dknetclient.h"
#include "dknetcontentsource_p.h"
#include "dknetdriver.h"
#include "dknfpdata.h"
#include "ui_dknetfpdataselector.h"

#include <QEvent>
#include <QSortFilterProxyModel>

namespace {
const int columnCount = 7;
const int modifiedColumn = 6;
} // namespace

class DKNetFpDataSelectorPrivate
{
public:
    explicit DKNetFpDataSelectorPrivate(QWidget *q)
        : proxy(new QSortFilterProxyModel(q))
    { }

    DKNetDriver *driver() const { return DKNetClient::client(connectionName).driver(); }

    Ui::FPDataSelectorWidget form;
    QSortFilterProxyModel *const proxy;
    QString connectionName;
    dkn::DeviceType deviceType = dkn::Tyrlin;
    dkn::ProgrammingModes programmingModes;
    DKNetFpDataSelector::HideColumns hiddenColumns;
    QMetaObject::Connection subscription;
};

DKNetFpDataSelector::DKNetFpDataSelector(QWidget *parent)
    : QWidget(parent)
    , d(new DKNetFpDataSelectorPrivate(this))
{
    // Properties read back with their own type, not as plain numbers.
    qRegisterMetaType<dkn::DeviceType>();
    qRegisterMetaType<dkn::ProgrammingModes>();
    qRegisterMetaType<HideColumns>();
    d->form.setupUi(this);
    d->form.tblFPData->setModel(d->proxy);
    d->form.tblFPData->sortByColumn(modifiedColumn, Qt::DescendingOrder);
    d->form.frmConnectionWarning->show();
    refreshContent(true);
}

DKNetFpDataSelector::~DKNetFpDataSelector() = default;

dkn::DeviceType DKNetFpDataSelector::deviceType() const
{
    return d->deviceType;
}

dkn::ProgrammingModes DKNetFpDataSelector::programmingModes() const
{
    return d->programmingModes;
}

DKNetFpDataSelector::HideColumns DKNetFpDataSelector::hiddenColumns() const
{
    return d->hiddenColumns;
}

void DKNetFpDataSelector::setConnectionName(const QString &connectionName)
{
    d->connectionName = connectionName;
    disconnect(d->subscription);
    DKNetDriver *driver = d->driver();
    d->subscription = connect(driver, &DKNetDriver::authenticationChanged, this,
                              &DKNetFpDataSelector::authenticationChanged);
    d->form.frmConnectionWarning->setVisible(!driver->isAuthenticated());
    refreshContent(true);
}

void DKNetFpDataSelector::setDeviceType(dkn::DeviceType deviceType)
{
    d->deviceType = deviceType;
    refreshContent(true);
}

void DKNetFpDataSelector::setProgModes(dkn::ProgrammingModes modes)
{
    d->programmingModes = modes;
    refreshContent(true);
}

void DKNetFpDataSelector::setHiddenColumns(DKNetFpDataSelector::HideColumns columns)
{
    d->hiddenColumns = columns;
    refreshContent(true);
}

void DKNetFpDataSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    QWidget::changeEvent(event);
}

void DKNetFpDataSelector::authenticationChanged(bool isAuthenticated)
{
    d->form.frmConnectionWarning->setVisible(!isAuthenticated);
    refreshContent(true);
}

void DKNetFpDataSelector::refreshContent(bool resizeColumnsToContents)
{
    QTableView *table = d->form.tblFPData;
    DKNetWidgets::replaceSourceModel(d->proxy,
                                     new DknFpDataList(d->driver()->getFPDataList(d->deviceType)));
    for (int column = 0; column < columnCount; ++column)
        table->setColumnHidden(column, d->hiddenColumns.testFlag(HideColumn(1 << column)));
    if (resizeColumnsToContents)
        table->resizeColumnsToContents();
}

void DKNetFpDataSelector::refreshContent()
{
    refreshContent(false);
}

void DKNetFpDataSelector::on_btnRefreshContent_clicked()
{
    refreshContent(true);
}
