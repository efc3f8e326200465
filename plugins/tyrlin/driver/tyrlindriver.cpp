#include "tyrlindriver.h"

#include "driverconfigurationwidget.h"
#include "tyrlinviews.h"

#include <tycompatibility.h>
#include <tyrecovery.h>
#include <tyrlintraits.h>
#include <tyv3device.h>

namespace {

// The first of the bootloader and the two older generations that accepts a unit names its
// kind; the firmware 3.0 probe runs on every open port after them and wins when it accepts.
const QVector<FamilyDriver::Probe> &probeChain()
{
    static const QVector<FamilyDriver::Probe> chain{
            {"recovery", TyrlinDriver::Recovery, &TYRecovery::verify,
             &FamilyDriver::create<TYRecovery, &TyrlinViews::recoveryView>},
            {"unsupported firmware, first generation", TyrlinDriver::CompatibilityV1,
             &TYCompatibilityV1::verify,
             &FamilyDriver::create<TYCompatibilityV1, &TyrlinViews::compatibilityView>},
            {"unsupported firmware, second generation", TyrlinDriver::CompatibilityV2,
             &TYCompatibilityV2::verify,
             &FamilyDriver::create<TYCompatibilityV2, &TyrlinViews::compatibilityView>},
            {"FBL 3.0", TyrlinDriver::FBLv30, &TYv3Device::verify,
             &FamilyDriver::create<TYv3Device, &TyrlinViews::fbl30MainView>, true},
    };
    return chain;
}

FamilyDriverConfigWidget *settingsPage(RotavisDriver *driver)
{
    return new DriverConfigurationWidget(driver);
}

} // namespace

TyrlinDriver::TyrlinDriver(QObject *parent)
    : FamilyDriver(tyrlinTraits(), probeChain(), &settingsPage, parent)
{ }
