#ifndef KM5X1DRIVER_H
#define KM5X1DRIVER_H

#include <familydriver.h>

// The KM5x1 family: its probe chain over the firmware generations and its settings page.
class KM5x1Driver : public FamilyDriver
{
    Q_OBJECT

public:
    // What a scan found on a port: the device class to create.
    enum DeviceKind {
        None = 0,
        Recovery = 1,
        Compatibility = 2,
        FBLv41 = 3,
        FBLv42 = 4,
        FBLv50 = 5
    };
    Q_ENUM(DeviceKind)

    explicit KM5x1Driver(QObject *parent = nullptr);
};

#endif // KM5X1DRIVER_H
