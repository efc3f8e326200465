#include "km5x0driver.h"

#include "km5x0driverconfigwidget.h"
#include "km5x0views.h"

#include <km5x0compatibility.h>
#include <km5x0fblv3.h>
#include <km5x0fblv4.h>
#include <km5x0recovery.h>
#include <km5x0traits.h>

namespace {

// The first probe that accepts a unit names its device class. The bootloader goes first; the
// unsupported-firmware probe runs both firmware probes itself, so it comes before them.
const QVector<FamilyDriver::Probe> &probeChain()
{
    static const QVector<FamilyDriver::Probe> chain{
            {"recovery", KM5x0Driver::Recovery, &KM5x0Recovery::verify,
             &FamilyDriver::create<KM5x0Recovery, &KM5x0Views::recoveryView>},
            {"unsupported firmware", KM5x0Driver::Compatibility, &KM5x0Compatibility::verify,
             &FamilyDriver::create<KM5x0Compatibility, &KM5x0Views::compatibilityView>},
            {"FBL 3.1", KM5x0Driver::FBLv31, &KM5x0_FBL_v3::verify,
             &FamilyDriver::create<KM5x0_FBL_v3, &KM5x0Views::fbl31MainView>},
            {"FBL 4.0", KM5x0Driver::FBLv40, &KM5x0_FBL_v4::verify,
             &FamilyDriver::create<KM5x0_FBL_v4, &KM5x0Views::fbl40MainView>},
    };
    return chain;
}

FamilyDriverConfigWidget *settingsPage(RotavisDriver *driver)
{
    return new KM5x0DriverConfigWidget(driver);
}

} // namespace

KM5x0Driver::KM5x0Driver(QObject *parent)
    : FamilyDriver(km5x0Traits(), probeChain(), &settingsPage, parent)
{ }
