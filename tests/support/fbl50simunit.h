#ifndef FBL50SIMUNIT_H
#define FBL50SIMUNIT_H

#include "testdriver.h"

#include <fblv50device.h>
#include <simprofile.h>
#include <simulatedunit.h>
#include <zvdeviceview.h>

#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// How a family's FBL 5.0 unit is made: the simulator's kind and the device as the family's
// driver makes it.
struct Fbl50UnitKind
{
    using MakeDevice = std::function<FBLv50Device *(RotavisDriver *driver, const QString &port,
                                                    const QString &identifier,
                                                    const FamilyViewFactory &mainView)>;

    QString profile;
    MakeDevice make;

    template<class Device>
    static MakeDevice maker()
    {
        return [](RotavisDriver *driver, const QString &port, const QString &identifier,
                  const FamilyViewFactory &mainView) -> FBLv50Device * {
            return new Device(driver, port, identifier, mainView);
        };
    }
};

// A simulated FBL 5.0 unit and its device, read once. The device's own main view is a plain
// panel unless one is asked for, so that a test builds the pages it looks at itself.
class Fbl50SimUnit
{
public:
    using ProfileEdit = std::function<void(SimProfile &)>;

    explicit Fbl50SimUnit(const Fbl50UnitKind &kind, const ProfileEdit &edit = {},
                          const FamilyViewFactory &mainView = {});
    ~Fbl50SimUnit();

    // The unit started, the device verified and the first read done.
    bool start();
    FBLv50Device *device() const { return m_device; }
    ZVDeviceView *mainView() const { return m_mainView; }
    SimulatedUnit &sim() { return *m_unit; }

private:
    Fbl50UnitKind::MakeDevice m_makeDevice;
    QTemporaryDir m_folder;
    QString m_identifier;
    FamilyViewFactory m_makeMainView;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<TestDriver> m_driver;
    QPointer<FBLv50Device> m_device;
    QPointer<ZVDeviceView> m_mainView;
};

#endif // FBL50SIMUNIT_H
