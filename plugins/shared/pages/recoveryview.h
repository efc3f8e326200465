#ifndef RECOVERYVIEW_H
#define RECOVERYVIEW_H

#include "deviceidentityview.h"

class DKNetOnlineContent;
class QLabel;
class RecoveryViewPrivate;

// The only page of a unit that answers in its bootloader. The bootloader reports no firmware
// version and takes an update file without a reset request. The family's page builds its
// form and binds its widgets.
class RecoveryView : public DeviceIdentityView
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLabel *picture;
        QLabel *name;
        QLabel *hardwareVersion;
        QLabel *serialNumber; // null: the bootloader reports none
        DKNetOnlineContent *onlineContent; // null: no online content without a serial number
    };

    ~RecoveryView() override;

protected:
    RecoveryView(RecoveryViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    void bindWidgets(const Widgets &widgets);
    // Flashes the update file at imagePath (typically a built-in restore image) into the unit,
    // which is in its bootloader already: no file dialog, no reset request. An image that
    // does not read shows the framework's error panel.
    void restoreFirmware(const QString &imagePath);

private:
    Q_DECLARE_PRIVATE(RecoveryView)
};

#endif // RECOVERYVIEW_H
