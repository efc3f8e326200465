/*
 * Shows a unit's identity. bindWidgets fills the version and serial labels once from the device
 * and hooks up online content. Each show then refreshes the picture and name from the device
 * settings, unless showFixedIdentity has switched that off in favour of the device's own name. The
 * name and hardware-version labels are used without a null check; the firmware, serial and
 * online-content widgets may be null.
 */
#include "deviceidentityview.h"

#include "deviceidentityview_p.h"
#include "devicepicture.h"

#include <onlinecontent.h>
#include <zvdevice.h>

#include <QLabel>

DeviceIdentityView::DeviceIdentityView(DeviceIdentityViewPrivate &dd, ZVDevice *device,
                                       ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

DeviceIdentityView::~DeviceIdentityView() = default;

void DeviceIdentityView::bindWidgets(const Widgets &widgets)
{
    Q_D(DeviceIdentityView);
    d->widgets = widgets;
    // Texts from the unit are shown as they are, never as rich text.
    for (QLabel *label :
         {widgets.name, widgets.firmwareVersion, widgets.hardwareVersion, widgets.serialNumber}) {
        if (label)
            label->setTextFormat(Qt::PlainText);
    }
    ZVDevice *dev = device();
    if (widgets.firmwareVersion)
        widgets.firmwareVersion->setText(dev->firmwareVersion());
    widgets.hardwareVersion->setText(dev->hardwareVersion());
    if (widgets.serialNumber)
        widgets.serialNumber->setText(dev->serialNumber());
    // A bootloader that reports no serial number gets no online content.
    if (!widgets.onlineContent)
        return;
    widgets.onlineContent->setDeviceUID(dev->uniqueIdentifier());
    widgets.onlineContent->setDeviceSerial(dev->serialNumber());
    connect(widgets.onlineContent, &DKNetOnlineContent::contentReady, this,
            &DeviceIdentityView::dknetOnlineContentReady);
    connect(widgets.onlineContent, &DKNetOnlineContent::cachedContentReady, this,
            &DeviceIdentityView::dknetCachedContentReady);
}

void DeviceIdentityView::showFixedIdentity()
{
    Q_D(DeviceIdentityView);
    // Call this after bindWidgets, since it writes the name label at once; later shows then leave
    // the name and picture as they are.
    d->followsSettings = false;
    d->widgets.name->setText(device()->name());
}

void DeviceIdentityView::showEvent(QShowEvent *event)
{
    Q_D(DeviceIdentityView);
    ZVDeviceView::showEvent(event);
    // The settings are read again on every show, so a name or picture changed meanwhile appears
    // the next time the page opens.
    if (!d->followsSettings)
        return;
    const RotavisDeviceConfig &config = deviceConfig();
    DevicePicture::showScaled(d->widgets.picture,
                              DevicePicture::shownPicture(config, d->defaultImage));
    d->widgets.name->setText(config.value(QLatin1String(DevicePicture::NameKey)).toString());
}

void DeviceIdentityView::on_btnUpdateFirmwareUpdateFromFile_clicked()
{
    updateFromFile(d_func()->resetToBootloader);
}
