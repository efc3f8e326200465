#ifndef DEVICEIDENTITYVIEW_H
#define DEVICEIDENTITYVIEW_H

#include <zvdeviceview.h>

class DeviceIdentityViewPrivate;
class DKNetOnlineContent;
class QLabel;

// The page of a unit that cannot be set up (unsupported firmware, or its bootloader):
// who the unit is, its online content and an update from a file. The family's page builds
// its form and binds its widgets.
class DeviceIdentityView : public ZVDeviceView
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLabel *picture;
        QLabel *name;
        QLabel *firmwareVersion; // null where the unit reports none
        QLabel *hardwareVersion;
        QLabel *serialNumber; // null where the unit reports none
        DKNetOnlineContent *onlineContent; // null where the page offers none
    };

    ~DeviceIdentityView() override;

protected:
    // The private class says whether an update file needs a reset request first.
    DeviceIdentityView(DeviceIdentityViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // Fills the versions and hands the unit's identity to the online content.
    void bindWidgets(const Widgets &widgets);
    // After bindWidgets: the name label shows the device's name, set once, and the picture
    // stays the form's; the page no longer follows the unit's settings when shown.
    void showFixedIdentity();
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnUpdateFirmwareUpdateFromFile_clicked();

private:
    Q_DECLARE_PRIVATE(DeviceIdentityView)
};

#endif // DEVICEIDENTITYVIEW_H
