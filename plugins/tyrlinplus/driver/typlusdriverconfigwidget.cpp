#include "typlusdriverconfigwidget.h"

#include "typlusdriver.h"
#include "typlusdriverconfigwidget_p.h"

#include <serialportlist.h>
#include <zvfontincrements.h>

namespace {

const QString ConnectAllPorts = QStringLiteral("connectAllPorts");
const QString PortList = QStringLiteral("portList");
const QString DeviceName = QStringLiteral("deviceName");
const QString Autostore = QStringLiteral("autostore");
const QString KeepAlive = QStringLiteral("keepAlive");
const char UseAll[] = "useAll";

// The computer's ports that are not Bluetooth ports, call-out devices or not.
QStringList presentPorts()
{
    SerialPortFilter filter;
    filter.skippedDescriptions = QStringList(QStringLiteral("bluetooth"));
    return availableSerialPortNames(filter);
}

} // namespace

TYPlusDriverConfigWidgetPrivate::TYPlusDriverConfigWidgetPrivate(TYPlusDriverConfigWidget *q,
                                                                 TYPlusDriver *driver)
    : q_ptr(q)
    , driver(driver)
    , settings(driver->config())
{ }

void TYPlusDriverConfigWidgetPrivate::showDriverSettings(const QStringList &present)
{
    settings = driver->config();
    const bool connectAll
            = settings.value(ConnectAllPorts, RotavisDriverConfig::DriverSettings).toBool();
    const auto buttons = form.btnGrpPortUsage->buttons();
    for (QAbstractButton *button : buttons)
        button->setChecked(button->property(UseAll).toBool() == connectAll);
    fillPortList(present);
    form.edtDefaultDeviceName->setText(
            settings.value(DeviceName, RotavisDriverConfig::DeviceDefaults).toString());
    form.chkDefaultAutostore->setChecked(
            settings.value(Autostore, RotavisDriverConfig::DeviceDefaults).toBool());
    form.sbDefaultKeepAlive->setValue(
            settings.value(KeepAlive, RotavisDriverConfig::DeviceDefaults).toInt());
}

void TYPlusDriverConfigWidgetPrivate::fillPortList(const QStringList &present)
{
    form.listPorts->clear();
    const QStringList stored
            = settings.value(PortList, RotavisDriverConfig::DriverSettings).toStringList();
    QStringList names = present;
    for (const QString &name : stored) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    for (const QString &name : qAsConst(names)) {
        auto *row = new QListWidgetItem(name, form.listPorts);
        row->setCheckState(stored.contains(name, Qt::CaseInsensitive) ? Qt::Checked
                                                                      : Qt::Unchecked);
        // A port that is gone stays selected, greyed, until the user saves without it.
        if (!present.contains(name, Qt::CaseInsensitive))
            row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
}

TYPlusDriverConfigWidget::TYPlusDriverConfigWidget(TYPlusDriver *driver, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new TYPlusDriverConfigWidgetPrivate(this, driver))
{
    Q_D(TYPlusDriverConfigWidget);
    d->form.setupUi(this);
    zvRaiseFontPointSizes(this);
    // Filled now as well as on every show: the host saves every driver when its settings
    // dialog is accepted, also one whose page was never shown. The ports present are asked for
    // only when the page is shown: listing them is slow and the program is starting.
    d->showDriverSettings(QStringList());
}

TYPlusDriverConfigWidget::~TYPlusDriverConfigWidget() = default;

RotavisDriverConfig TYPlusDriverConfigWidget::currentConfig()
{
    Q_D(TYPlusDriverConfigWidget);
    const auto buttons = d->form.btnGrpPortUsage->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            d->settings.setValue(ConnectAllPorts, button->property(UseAll),
                                 RotavisDriverConfig::DriverSettings);
    }
    QStringList ports;
    for (int row = 0; row < d->form.listPorts->count(); ++row) {
        const QListWidgetItem *item = d->form.listPorts->item(row);
        if (item->checkState() == Qt::Checked)
            ports << item->text();
    }
    d->settings.setValue(PortList, ports, RotavisDriverConfig::DriverSettings);
    d->settings.setValue(DeviceName, d->form.edtDefaultDeviceName->text(),
                         RotavisDriverConfig::DeviceDefaults);
    d->settings.setValue(Autostore, d->form.chkDefaultAutostore->isChecked(),
                         RotavisDriverConfig::DeviceDefaults);
    d->settings.setValue(KeepAlive, d->form.sbDefaultKeepAlive->value(),
                         RotavisDriverConfig::DeviceDefaults);
    return d->settings;
}

void TYPlusDriverConfigWidget::showEvent(QShowEvent *event)
{
    Q_D(TYPlusDriverConfigWidget);
    d->showDriverSettings(presentPorts());
    QWidget::showEvent(event);
}

void TYPlusDriverConfigWidget::changeEvent(QEvent *event)
{
    Q_D(TYPlusDriverConfigWidget);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
}

void TYPlusDriverConfigWidget::on_btnRefreshPortList_clicked()
{
    Q_D(TYPlusDriverConfigWidget);
    d->fillPortList(presentPorts());
}
