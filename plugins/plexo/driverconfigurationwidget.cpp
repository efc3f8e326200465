#include "driverconfigurationwidget.h"
#include "plexodriver.h"
#include "plexofonts.h"

#include <serialportlist.h>

#include <QEvent>

namespace {

const QString ConnectAllPorts = QStringLiteral("connectAllPorts");
const QString PortList = QStringLiteral("portList");
const char UseAll[] = "useAll";

} // namespace

class DriverConfigurationWidgetPrivate
{
public:
    explicit DriverConfigurationWidgetPrivate(PlexoDriver *driver)
        : driver(driver)
        , config(driver->config())
    { }

    Ui_PlexoDriverConfigurationClass ui;
    PlexoDriver *const driver;
    RotavisDriverConfig config;
};

DriverConfigurationWidget::DriverConfigurationWidget(PlexoDriver *driver, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new DriverConfigurationWidgetPrivate(driver))
{
    Q_D(DriverConfigurationWidget);
    d->ui.setupUi(this);
    raiseFontPointSizes(this);
    // Filled now as well: the host saves every driver's settings, also when this page was never
    // shown, and blank controls would overwrite the stored choice.
    reload();
}

DriverConfigurationWidget::~DriverConfigurationWidget() = default;

RotavisDriverConfig &DriverConfigurationWidget::currentConfig()
{
    Q_D(DriverConfigurationWidget);
    if (QAbstractButton *checked = d->ui.btnGrpPortUsage->checkedButton())
        d->config.setValue(ConnectAllPorts, checked->property(UseAll),
                           RotavisDriverConfig::DriverSettings);
    QStringList ticked;
    for (int row = 0; row < d->ui.listPorts->count(); ++row) {
        const QListWidgetItem *item = d->ui.listPorts->item(row);
        if (item->checkState() == Qt::Checked)
            ticked << item->text();
    }
    d->config.setValue(PortList, ticked, RotavisDriverConfig::DriverSettings);
    return d->config;
}

void DriverConfigurationWidget::showEvent(QShowEvent *event)
{
    reload();
    QWidget::showEvent(event);
}

void DriverConfigurationWidget::changeEvent(QEvent *event)
{
    Q_D(DriverConfigurationWidget);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    QWidget::changeEvent(event);
}

void DriverConfigurationWidget::reload()
{
    Q_D(DriverConfigurationWidget);
    d->config = d->driver->config();
    const bool connectAll
            = d->config.value(ConnectAllPorts, RotavisDriverConfig::DriverSettings, false).toBool();
    const QList<QAbstractButton *> buttons = d->ui.btnGrpPortUsage->buttons();
    for (QAbstractButton *button : buttons)
        button->setChecked(button->property(UseAll).toBool() == connectAll);
    on_btnRefreshPortList_clicked();
}

void DriverConfigurationWidget::on_btnRefreshPortList_clicked()
{
    Q_D(DriverConfigurationWidget);
    d->ui.listPorts->clear();
    const QStringList stored
            = d->config.value(PortList, RotavisDriverConfig::DriverSettings).toStringList();
    SerialPortFilter present;
    present.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    QStringList names;
    for (const SerialPortRecord &port : availableSerialPorts(present))
        names << port.name;
    const int presentCount = names.size();
    for (const QString &name : stored) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    for (int row = 0; row < names.size(); ++row) {
        auto *item = new QListWidgetItem(names.at(row), d->ui.listPorts);
        item->setCheckState(stored.contains(names.at(row), Qt::CaseInsensitive) ? Qt::Checked
                                                                                : Qt::Unchecked);
        if (row >= presentCount)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}
