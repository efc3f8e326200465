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
        QLabel *serialNumber;
        DKNetOnlineContent *onlineContent;
    };

    ~RecoveryView() override;

protected:
    RecoveryView(RecoveryViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    void bindWidgets(const Widgets &widgets);

private:
    Q_DECLARE_PRIVATE(RecoveryView)
};

#endif // RECOVERYVIEW_H
