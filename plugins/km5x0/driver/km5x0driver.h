#ifndef KM5X0DRIVER_H
#define KM5X0DRIVER_H

#include <familydriver.h>

// The KM5x0 family: its probe chain over bootloader and firmware lines and its settings page.
class KM5x0Driver : public FamilyDriver
{
    Q_OBJECT

public:
    // What a scan found on a port: the device class to create.
    enum DeviceKind { None = 0, Recovery = 1, Compatibility = 2, FBLv31 = 3, FBLv40 = 4 };
    Q_ENUM(DeviceKind)

    explicit KM5x0Driver(QObject *parent = nullptr);
};

#endif // KM5X0DRIVER_H
