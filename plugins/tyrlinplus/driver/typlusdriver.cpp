/*
 * Builds the Tyrlin Plus driver from the family traits, a fixed probe chain and a settings-page
 * maker. Each chain entry pairs a label and a DeviceKind with a device class's static verify and a
 * create function that builds that class with its main view.
 */
#include "typlusdriver.h"

#include "typlusdriverconfigwidget.h"
#include "typlusviews.h"

#include <typluscompatibility.h>
#include <typlusfblv32.h>
#include <typlusfblv40.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>
#include <typlusfblv50.h>
#include <typlusrecovery.h>
#include <typlustraits.h>

namespace {

// The first probe that accepts a unit names its device class.
const QVector<FamilyDriver::Probe> &probeChain()
{
    using namespace TYPlusViews;
    // The exact-version probes 4.0 and 3.2 come first, then 5.0, then 4.2 and 4.1, which accept
    // any patch number. The compatibility probe follows all of them, and recovery is tried last.
    static const QVector<FamilyDriver::Probe> chain{
            {"FBL 4.0", TYPlusDriver::FBLv40, &TYPlusFBLv40::verify,
             &FamilyDriver::create<TYPlusFBLv40, &fblv40MainView>},
            {"FBL 3.2", TYPlusDriver::FBLv32, &TYPlusFBLv32::verify,
             &FamilyDriver::create<TYPlusFBLv32, &fblv32MainView>},
            {"FBL 5.0", TYPlusDriver::FBLv50, &TYPlusFBLv50::verify,
             &FamilyDriver::create<TYPlusFBLv50, &fblv50MainView>},
            {"FBL 4.2", TYPlusDriver::FBLv42, &TYPlusFBLv42::verify,
             &FamilyDriver::create<TYPlusFBLv42, &fblv42MainView>},
            {"FBL 4.1", TYPlusDriver::FBLv41, &TYPlusFBLv41::verify,
             &FamilyDriver::create<TYPlusFBLv41, &fblv41MainView>},
            {"unsupported firmware", TYPlusDriver::Compatibility, &TYPlusCompatibility::verify,
             &FamilyDriver::create<TYPlusCompatibility, &compatibilityView>},
            {"recovery", TYPlusDriver::Recovery, &TYPlusRecovery::verify,
             &FamilyDriver::create<TYPlusRecovery, &recoveryView>},
    };
    return chain;
}

// Returns a new page without a parent; the caller takes it over.
FamilyDriverConfigWidget *settingsPage(RotavisDriver *driver)
{
    return new TYPlusDriverConfigWidget(driver);
}

} // namespace

TYPlusDriver::TYPlusDriver(QObject *parent)
    : FamilyDriver(typlusTraits(), probeChain(), &settingsPage, parent)
{ }
