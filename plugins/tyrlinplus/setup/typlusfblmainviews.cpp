/*
 * Assembles the main view of each FBL 3.2 to 4.2 generation. The shared FBL constructor hands the
 * class name, the update-notice choice and a setup-page factory on to the family main view. It
 * then fills the custom swash-plate mixer and ZizeZod subview slots. Each generation's constructor
 * picks only its class name, whether the update notice shows, and which setup page the factory
 * builds. Of these generations, only the FBL 3.2 view can show the notice.
 */
#include "typlusfblmainviews.h"

#include "typlusfblcustomswashplatemixerview.h"
#include "typlusfblcustomzizezodview.h"
#include "typlusfblv32easysetupview.h"
#include "typlusfblv40easysetupview.h"
#include "typlusfblv41easysetupview.h"
#include "typlusfblv42easysetupview.h"

#include <zvdevice.h>

namespace {
// There is one instance per setup page type, so its address can serve as a plain function factory.
// It builds the page with the main view as its parent view.
template<class SetupPage>
ZVDeviceView *setupPage(ZVDevice *device, ZVDeviceView *mainView)
{
    return new SetupPage(device, mainView);
}
} // namespace

TYPlusFBLMainView::TYPlusFBLMainView(ZVDevice *device, ZVDeviceView *parentView,
                                     const QString &className, bool showUpdateNotice,
                                     SetupPageFactory createSetupPage)
    : TYPlusMainView(device, parentView, className, showUpdateNotice, createSetupPage)
{
    setSubview(CustomSwashplateMixer, new TYPlusFBLCustomSwashplateMixerView(device, this));
    setSubview(CustomZizezod, new TYPlusFBLCustomZizezodView(device, this));
}

// Firmware 3.2.0 and later need no update; an older 3.x does.
TYPlusFBLv32MainView::TYPlusFBLv32MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusFBLMainView(device, parentView, QStringLiteral("TYPlusFBLv32MainView"),
                        qint32(device->firmwareVersionMinor()) < 2,
                        &setupPage<TYPlusFBLv32EasySetupView>)
{ }

// From FBL 4.0 on, the update notice is always hidden.
TYPlusFBLv40MainView::TYPlusFBLv40MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusFBLMainView(device, parentView, QStringLiteral("TYPlusFBLv40MainView"), false,
                        &setupPage<TYPlusFBLv40EasySetupView>)
{ }

TYPlusFBLv41MainView::TYPlusFBLv41MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusFBLMainView(device, parentView, QStringLiteral("TYPlusFBLv41MainView"), false,
                        &setupPage<TYPlusFBLv41EasySetupView>)
{ }

TYPlusFBLv42MainView::TYPlusFBLv42MainView(ZVDevice *device, ZVDeviceView *parentView)
    : TYPlusFBLMainView(device, parentView, QStringLiteral("TYPlusFBLv42MainView"), false,
                        &setupPage<TYPlusFBLv42EasySetupView>)
{ }
