#ifndef TYPLUSDRIVER_H
#define TYPLUSDRIVER_H

#include <rotavisdriver.h>

// The Tyrlin Plus family: searches the serial ports for units, tells their firmware
// generations apart by a fixed chain of probes and creates one device per unit.
class TYPlusDriver : public RotavisDriver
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
    ~TYPlusDriver() override;

public slots:
    void scan() override;
    void loadConfiguration() override;
    void saveConfiguration() override;

protected slots:
    void scanSuccess(int deviceType, QString portname, QString uniqueIdentifier);
};

#endif // TYPLUSDRIVER_H
