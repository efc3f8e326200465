#include "km5x1driver.h"

#include "km5x1driverconfigwidget.h"
#include "km5x1views.h"

#include <km5x1compatibility.h>
#include <km5x1fblv4.h>
#include <km5x1fblv42.h>
#include <km5x1fblv50.h>
#include <km5x1recovery.h>
#include <km5x1traits.h>

namespace {

// The first probe that accepts a unit names its device class. FBL 5.0 goes first: it costs
// such a unit one exchange, and the unsupported-firmware probe does not tell 5.0 apart.
const QVector<FamilyDriver::Probe> &probeChain()
{
    static const QVector<FamilyDriver::Probe> chain{
            {"FBL 5.0", KM5x1Driver::FBLv50, &KM5x1FBLv50::verify,
             &FamilyDriver::create<KM5x1FBLv50, &KM5x1Views::fbl50MainView>},
            {"FBL 4.2", KM5x1Driver::FBLv42, &KM5x1_FBL_v42::verify,
             &FamilyDriver::create<KM5x1_FBL_v42, &KM5x1Views::fbl42MainView>},
            {"FBL 4.1", KM5x1Driver::FBLv41, &KM5x1_FBL_v4::verify,
             &FamilyDriver::create<KM5x1_FBL_v4, &KM5x1Views::fbl41MainView>},
            {"unsupported firmware", KM5x1Driver::Compatibility, &KM5x1Compatibility::verify,
             &FamilyDriver::create<KM5x1Compatibility, &KM5x1Views::compatibilityView>},
            {"recovery", KM5x1Driver::Recovery, &KM5x1Recovery::verify,
             &FamilyDriver::create<KM5x1Recovery, &KM5x1Views::recoveryView>},
    };
    return chain;
}

FamilyDriverConfigWidget *settingsPage(RotavisDriver *driver)
{
    return new KM5x1DriverConfigWidget(driver);
}

} // namespace

KM5x1Driver::KM5x1Driver(QObject *parent)
    : FamilyDriver(km5x1Traits(), probeChain(), &settingsPage, parent)
{ }
