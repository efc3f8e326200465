#ifndef TYRLINDRIVER_H
#define TYRLINDRIVER_H

#include <familydriver.h>

// The generation-3 Tyrlin: its probe chain over bootloader, both older protocol generations and
// firmware 3.0, and its settings page.
class TyrlinDriver : public FamilyDriver
{
    Q_OBJECT

public:
    // What a scan found on a port: the device class to create.
    enum DeviceKind {
        None = 0,
        Recovery = 3,
        CompatibilityV1 = 5,
        CompatibilityV2 = 6,
        FBLv30 = 9
    };
    Q_ENUM(DeviceKind)

    explicit TyrlinDriver(QObject *parent = nullptr);
};

#endif // TYRLINDRIVER_H
