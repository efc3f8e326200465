#ifndef FBL50UNIT_H
#define FBL50UNIT_H

#include "testdriver.h"

#include <simprofile.h>
#include <simulatedunit.h>
#include <typlusfblv50.h>
#include <zvdeviceview.h>

#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A simulated FBL 5.0 unit and its device, read once. The device's own main view is a plain
// panel unless one is asked for, so that a test builds the pages it looks at itself.
struct Fbl50Unit
{
    using ProfileEdit = std::function<void(SimProfile &)>;

    explicit Fbl50Unit(const ProfileEdit &edit = {}, const FamilyViewFactory &mainView = {});
    ~Fbl50Unit();

    // The unit started, the device verified and the first read done.
    bool start();
    TYPlusFBLv50 *device() const { return m_device; }
    ZVDeviceView *mainView() const { return m_mainView; }
    SimulatedUnit &sim() { return *m_unit; }

private:
    QTemporaryDir m_folder;
    QString m_identifier;
    FamilyViewFactory m_makeMainView;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<TestDriver> m_driver;
    QPointer<TYPlusFBLv50> m_device;
    QPointer<ZVDeviceView> m_mainView;
};

#endif // FBL50UNIT_H
