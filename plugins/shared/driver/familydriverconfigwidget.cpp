/*
 * Builds a driver settings page around a form that a subclass supplies. setControls takes the
 * form's widgets, wires the refresh button and fills them from a copy of the driver's config. Each
 * later show takes a fresh copy and lists the serial ports present. currentConfig writes the
 * controls back into that copy and returns it: port usage and the port list go under driver
 * settings, and name, autostore and keep-alive go under device defaults. The private object holds
 * the driver, the controls and the working copy, so setControls must run before any show or
 * currentConfig call.
 */
#include "familydriverconfigwidget.h"

#include "familydriverconfigwidget_p.h"

#include <rotavisdriver.h>
#include <serialportlist.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Keys of the DeviceDefaults group, read by showDriverSettings and written by currentConfig.
const QString DeviceName = QStringLiteral("deviceName");
const QString Autostore = QStringLiteral("autostore");
const QString KeepAlive = QStringLiteral("keepAlive");
// Name of the dynamic property on each port-usage button; a char array because QObject::property
// takes a const char *.
const char UseAll[] = "useAll";

// The computer's ports that are not Bluetooth ports, call-out devices or not.
QStringList presentPorts()
{
    // Leaves out the ports whose description the filter matches against "bluetooth".
    SerialPortFilter filter;
    filter.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    return availableSerialPortNames(filter);
}

} // namespace

FamilyDriverConfigWidgetPrivate::FamilyDriverConfigWidgetPrivate(RotavisDriver *driver)
    : driver(driver)
    , settings(driver->config())
{ }

FamilyDriverConfigWidgetPrivate::~FamilyDriverConfigWidgetPrivate() = default;

void FamilyDriverConfigWidgetPrivate::showDriverSettings(const QStringList &present)
{
    // Reloading replaces the page's copy and every control's value, so edits not yet collected by
    // currentConfig are lost when the page is shown again.
    settings = driver->config();
    const bool connectAll
            = settings.value(QLatin1String(ConnectAllPortsKey), RotavisDriverConfig::DriverSettings)
                      .toBool();
    const auto buttons = controls.portUsage->buttons();
    // A button without the useAll property reads as false, so it is checked whenever the stored
    // flag is false.
    for (QAbstractButton *button : buttons)
        button->setChecked(button->property(UseAll).toBool() == connectAll);
    fillPortList(present);
    controls.defaultDeviceName->setText(
            settings.value(DeviceName, RotavisDriverConfig::DeviceDefaults).toString());
    controls.defaultAutostore->setChecked(
            settings.value(Autostore, RotavisDriverConfig::DeviceDefaults).toBool());
    controls.defaultKeepAlive->setValue(
            settings.value(KeepAlive, RotavisDriverConfig::DeviceDefaults).toInt());
}

void FamilyDriverConfigWidgetPrivate::fillPortList(const QStringList &present)
{
    // Cleared first so that a refresh does not append a second row for every port.
    controls.ports->clear();
    const QStringList stored
            = settings.value(QLatin1String(PortListKey), RotavisDriverConfig::DriverSettings)
                      .toStringList();
    // Present ports come first in their given order, then stored ports that are not present,
    // compared without case. Example: present {COM3} and stored {com3, COM7} give the rows COM3
    // (checked) and COM7 (checked, greyed).
    QStringList names = present;
    for (const QString &name : stored) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    // With an empty present list, as from setControls, every row is a stored port and every row is
    // greyed.
    for (const QString &name : qAsConst(names)) {
        auto *row = new QListWidgetItem(name, controls.ports);
        row->setCheckState(stored.contains(name, Qt::CaseInsensitive) ? Qt::Checked
                                                                      : Qt::Unchecked);
        // A port that is gone stays selected, greyed, until the user saves without it.
        if (!present.contains(name, Qt::CaseInsensitive))
            row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
}

FamilyDriverConfigWidget::FamilyDriverConfigWidget(FamilyDriverConfigWidgetPrivate &dd,
                                                   QWidget *parent)
    : QWidget(parent)
    , d_ptr(&dd)
{
    // Lets the private object reach this widget through Q_Q; the widget owns dd through d_ptr.
    dd.q_ptr = this;
}

FamilyDriverConfigWidget::~FamilyDriverConfigWidget() = default;

void FamilyDriverConfigWidget::setControls(const Controls &controls)
{
    Q_D(FamilyDriverConfigWidget);
    d->controls = controls;
    // The lambda holds the private pointer, which lives as long as this widget, the connection's
    // context.
    connect(controls.refreshPorts, &QAbstractButton::clicked, this,
            [d] { d->fillPortList(presentPorts()); });
    // Filled now as well as on every show: the host saves every driver when its settings
    // dialog is accepted, also one whose page was never shown. The ports present are asked for
    // only when the page is shown: listing them is slow and the program is starting.
    d->showDriverSettings(QStringList());
}

RotavisDriverConfig FamilyDriverConfigWidget::currentConfig()
{
    Q_D(FamilyDriverConfigWidget);
    // Only a checked button writes the flag; with none checked the copy keeps the value it had.
    const auto buttons = d->controls.portUsage->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            d->settings.setValue(QLatin1String(ConnectAllPortsKey), button->property(UseAll),
                                 RotavisDriverConfig::DriverSettings);
    }
    QStringList ports;
    // Only the check state is read, so greyed rows of absent ports still count and stay in the
    // saved list.
    for (int row = 0; row < d->controls.ports->count(); ++row) {
        const QListWidgetItem *item = d->controls.ports->item(row);
        if (item->checkState() == Qt::Checked)
            ports << item->text();
    }
    d->settings.setValue(QLatin1String(PortListKey), ports, RotavisDriverConfig::DriverSettings);
    d->settings.setValue(DeviceName, d->controls.defaultDeviceName->text(),
                         RotavisDriverConfig::DeviceDefaults);
    d->settings.setValue(Autostore, d->controls.defaultAutostore->isChecked(),
                         RotavisDriverConfig::DeviceDefaults);
    d->settings.setValue(KeepAlive, d->controls.defaultKeepAlive->value(),
                         RotavisDriverConfig::DeviceDefaults);
    // The copy also keeps every key that the controls do not touch.
    return d->settings;
}

void FamilyDriverConfigWidget::showEvent(QShowEvent *event)
{
    Q_D(FamilyDriverConfigWidget);
    // Ports are listed again on each show, so a port plugged in since the last show appears.
    d->showDriverSettings(presentPorts());
    QWidget::showEvent(event);
}
