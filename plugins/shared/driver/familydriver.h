#ifndef FAMILYDRIVER_H
#define FAMILYDRIVER_H

#include <familydevice.h>
#include <rotavisdriver.h>

#include <QVector>

class FamilyDriverConfigWidget;
class FamilyDriverPrivate;
struct FamilyTraits;

// A family's driver: searches the serial ports for the family's units, tells their firmware
// generations apart by the family's chain of probes and creates one device per unit. Its
// settings are the port selection and the defaults every newly found unit starts with.
class FamilyDriver : public RotavisDriver
{
    Q_OBJECT

public:
    // One link of the probe chain: the first probe that accepts a unit names its kind, which
    // the main thread builds with create.
    struct Probe
    {
        // Names the probe in the scan's log.
        const char *name;
        int kind;
        FamilyProbe accepts;
        RotavisDevice *(*create)(RotavisDriver *driver, const QString &portName,
                                 const QString &uniqueIdentifier);
        // Runs even after an earlier probe accepted the unit; its hit replaces that kind.
        bool runsAfterHit = false;
    };
    // The create of a probe: the device class built with the main view it shows.
    template<class Device, ZVDeviceView *(*mainView)(ZVDevice *)>
    static RotavisDevice *create(RotavisDriver *driver, const QString &portName,
                                 const QString &uniqueIdentifier)
    {
        return new Device(driver, portName, uniqueIdentifier, mainView);
    }
    // Builds the family's settings page for the driver, once its settings are loaded.
    using ConfigPage = FamilyDriverConfigWidget *(*)(RotavisDriver *driver);

    ~FamilyDriver() override;

public slots:
    void scan() override;
    void loadConfiguration() override;
    void saveConfiguration() override;

protected slots:
    void scanSuccess(int deviceType, QString portname, QString uniqueIdentifier);

private slots:
    // Ends the scan with stopScan() once every result before it was delivered.
    void finishScan();

protected:
    FamilyDriver(const FamilyTraits &traits, const QVector<Probe> &probes, ConfigPage page,
                 QObject *parent);
    FamilyDriver(FamilyDriverPrivate &dd, ConfigPage page, QObject *parent);

private:
    Q_DECLARE_PRIVATE(FamilyDriver)
};

#endif // FAMILYDRIVER_H
