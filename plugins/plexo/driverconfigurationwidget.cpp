/*
 * Runs the Plexo driver's port settings page. The private part keeps a copy of the driver's
 * settings. showSettings reloads that copy and sets the radio buttons and the port list from it,
 * and fillPortList rebuilds the list from the ports present plus the stored ones. currentConfig
 * writes the controls back into the copy for the driver to save. The list is rebuilt on each show
 * and on the refresh button.
 */
#include "driverconfigurationwidget.h"
#include "plexodriver.h"
#include "plexofonts.h"

#include <forms/driverconfigurationwidget.h>
#include <serialportlist.h>

#include <QEvent>

namespace {

// Name of the dynamic property each port-usage button carries; its boolean is what
// ConnectAllPortsKey gets when that button is checked.
const char UseAll[] = "useAll";

// The computer's ports by name, Bluetooth ports left out.
QStringList presentPorts()
{
    SerialPortFilter present;
    // The driver's scan filter skips the same description.
    present.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    return availableSerialPortNames(present);
}

} // namespace

class DriverConfigurationWidgetPrivate
{
public:
    explicit DriverConfigurationWidgetPrivate(PlexoDriver *driver)
        : driver(driver)
        , config(driver->config())
    { }

    // The driver's settings again, shown in the controls, with the ports present.
    void showSettings(const QStringList &present);
    void fillPortList(const QStringList &present);

    Ui_PlexoDriverConfigurationClass ui;
    PlexoDriver *const driver;
    // Replaced from the driver in each showSettings.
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
    // shown, and blank controls would overwrite the stored choice. The ports present are asked
    // for only when the page is shown: listing them is slow and the program is starting.
    d->showSettings(QStringList());
}

DriverConfigurationWidget::~DriverConfigurationWidget() = default;

RotavisDriverConfig &DriverConfigurationWidget::currentConfig()
{
    Q_D(DriverConfigurationWidget);
    // With no button checked, the stored ConnectAllPortsKey keeps its value.
    if (QAbstractButton *checked = d->ui.btnGrpPortUsage->checkedButton())
        d->config.setValue(QLatin1String(ConnectAllPortsKey), checked->property(UseAll),
                           RotavisDriverConfig::DriverSettings);
    // Every ticked row is saved, including disabled rows for stored ports not present now, so the
    // stored choice survives.
    QStringList ticked;
    for (int row = 0; row < d->ui.listPorts->count(); ++row) {
        const QListWidgetItem *item = d->ui.listPorts->item(row);
        if (item->checkState() == Qt::Checked)
            ticked << item->text();
    }
    d->config.setValue(QLatin1String(PortListKey), ticked, RotavisDriverConfig::DriverSettings);
    return d->config;
}

void DriverConfigurationWidget::showEvent(QShowEvent *event)
{
    Q_D(DriverConfigurationWidget);
    // Each show reloads the settings from the driver and lists the ports present; the slow listing
    // happens here, not at startup.
    d->showSettings(presentPorts());
    QWidget::showEvent(event);
}

void DriverConfigurationWidget::changeEvent(QEvent *event)
{
    Q_D(DriverConfigurationWidget);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    QWidget::changeEvent(event);
}

void DriverConfigurationWidgetPrivate::showSettings(const QStringList &present)
{
    // Reloading discards ticks and button changes not yet written through currentConfig.
    config = driver->config();
    const bool connectAll = config.value(QLatin1String(ConnectAllPortsKey),
                                         RotavisDriverConfig::DriverSettings, false)
                                    .toBool();
    const QList<QAbstractButton *> buttons = ui.btnGrpPortUsage->buttons();
    for (QAbstractButton *button : buttons)
        button->setChecked(button->property(UseAll).toBool() == connectAll);
    fillPortList(present);
}

void DriverConfigurationWidgetPrivate::fillPortList(const QStringList &present)
{
    // Cleared first: every row is rebuilt from scratch.
    ui.listPorts->clear();
    const QStringList stored
            = config.value(QLatin1String(PortListKey), RotavisDriverConfig::DriverSettings)
                      .toStringList();
    // Present ports first in their order, then stored names not present, compared ignoring case;
    // present COM3 with stored com3 and COM7 gives COM3 then COM7.
    QStringList names = present;
    for (const QString &name : stored) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    for (int row = 0; row < names.size(); ++row) {
        auto *item = new QListWidgetItem(names.at(row), ui.listPorts);
        // In the example above, COM3 is ticked because com3 is stored.
        item->setCheckState(stored.contains(names.at(row), Qt::CaseInsensitive) ? Qt::Checked
                                                                                : Qt::Unchecked);
        // Rows past the present ports are the absent stored ones: they stay ticked but are
        // disabled, so the user cannot change them.
        if (row >= present.size())
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}

void DriverConfigurationWidget::on_btnRefreshPortList_clicked()
{
    Q_D(DriverConfigurationWidget);
    // Only the list is rebuilt, from the copy's stored ports; the radio choice stays, but ticks
    // not yet written into the copy are lost.
    d->fillPortList(presentPorts());
}
