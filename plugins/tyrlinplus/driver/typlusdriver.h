#ifndef TYPLUSDRIVER_H
#define TYPLUSDRIVER_H

#include <familydriver.h>

// The Tyrlin Plus family: its probe chain over the firmware generations and its settings page.
class TYPlusDriver : public FamilyDriver
{
    Q_OBJECT

public:
    // What a scan found on a port: the device class to create.
    enum DeviceKind {
        None = 0,
        Recovery = 1,
        Compatibility = 2,
        FBLv32 = 3,
        FBLv40 = 4,
        FBLv41 = 5,
        FBLv42 = 6,
        FBLv50 = 7
    };
    Q_ENUM(DeviceKind)

    explicit TYPlusDriver(QObject *parent = nullptr);
};

#endif // TYPLUSDRIVER_H
