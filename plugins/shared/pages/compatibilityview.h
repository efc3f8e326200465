#ifndef COMPATIBILITYVIEW_H
#define COMPATIBILITYVIEW_H

#include "deviceidentityview.h"

class CompatibilityViewPrivate;

// The only page of a unit whose firmware no supported generation accepts. The unit runs its
// application, so an update file needs a reset into the bootloader first. The family's page
// builds its form and binds its widgets.
class CompatibilityView : public DeviceIdentityView
{
    Q_OBJECT

public:
    ~CompatibilityView() override;

protected:
    CompatibilityView(CompatibilityViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

private:
    Q_DECLARE_PRIVATE(CompatibilityView)
};

#endif // COMPATIBILITYVIEW_H
