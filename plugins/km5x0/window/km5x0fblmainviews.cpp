/*
 * Builds the KM5x0 FBL device window for both firmware lines. The shared constructor installs four
 * sub-views: the easy-setup page, made by a per-line factory, and three custom pages. It then
 * builds the form and binds its widgets with no update request. The v3 and v4 classes differ only
 * in the class name they hand the private part and in the setup page type their factory makes.
 */
#include "km5x0fblmainviews.h"

#include "km5x0fblmainview_p.h"

#include <km5x0fblcustomcontrolbehaveview.h>
#include <km5x0fblcustomswashplatemixerview.h>
#include <km5x0fblcustomzizezodview.h>
#include <km5x0fblv3easysetupview.h>
#include <km5x0fblv4easysetupview.h>
#include <km5x0resources.h>

#include <QEvent>

namespace {
// Adapts a page type to SetupPageFactory, so each line passes a plain function pointer; the page
// gets the main view as its parent view.
template<class SetupPage>
ZVDeviceView *setupPage(ZVDevice *device, ZVDeviceView *mainView)
{
    return new SetupPage(device, mainView);
}
} // namespace

KM5x0FBLMainView::KM5x0FBLMainView(ZVDevice *device, ZVDeviceView *parentView,
                                   const QString &className, SetupPageFactory createSetupPage)
    : SetupMainView(*new KM5x0FBLMainViewPrivate(className), device, parentView)
{
    Q_D(KM5x0FBLMainView);
    // Before the form is built, so that its sizes reach each sub-page once.
    setSubview(EasySetup, createSetupPage(device, this));
    setSubview(CustomSwashplateMixer, new KM5x0_FBL_CustomSwashplateMixerView(device, this));
    setSubview(CustomZizezod, new KM5x0_FBL_CustomZizezodView(device, this));
    setSubview(CustomControlBehave, new KM5x0_FBL_CustomControlBehaveView(device, this));
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // These firmware lines never ask for an update.
    bindForm(formWidgets(d->ui), false);
}

KM5x0FBLMainView::~KM5x0FBLMainView() = default;

void KM5x0FBLMainView::changeEvent(QEvent *event)
{
    // The form texts are redone before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    SetupMainView::changeEvent(event);
}

KM5x0_FBL_v3_MainView::KM5x0_FBL_v3_MainView(ZVDevice *device, ZVDeviceView *parentView)
    : KM5x0FBLMainView(device, parentView, QStringLiteral("KM5x0_FBL_v3_MainView"),
                       &setupPage<KM5x0_FBL_v3_EasySetupView>)
{ }

KM5x0_FBL_v4_MainView::KM5x0_FBL_v4_MainView(ZVDevice *device, ZVDeviceView *parentView)
    : KM5x0FBLMainView(device, parentView, QStringLiteral("KM5x0_FBL_v4_MainView"),
                       &setupPage<KM5x0_FBL_v4_EasySetupView>)
{ }
