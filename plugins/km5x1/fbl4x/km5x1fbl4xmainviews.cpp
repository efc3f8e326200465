/*
 * Builds the shared device window for FBL 4.1 and 4.2 units. Each firmware class passes its class
 * name and a factory that makes its own setup page. The common constructor installs that page and
 * the three custom pages as subviews, then registers resources, builds the form, sizes its fonts
 * and binds its widgets. On a language change the form is retranslated before the base class
 * handles the event.
 */
#include "km5x1fbl4xmainviews.h"

#include "km5x1fbl4xmainview_p.h"
#include "km5x1fblv42easysetupview.h"
#include "km5x1fblv4easysetupview.h"

#include <km5x1fblcustomcontrolbehaveview.h>
#include <km5x1fblcustomswashplatemixerview.h>
#include <km5x1fblcustomzizezodview.h>
#include <km5x1resources.h>

#include <QEvent>

namespace {
// Instantiated once per setup-page class so that it converts to the plain SetupPageFactory
// function pointer the protected base constructor takes.
template<class SetupPage>
ZVDeviceView *setupPage(ZVDevice *device, ZVDeviceView *mainView)
{
    return new SetupPage(device, mainView);
}
} // namespace

KM5x1FBL4xMainView::KM5x1FBL4xMainView(ZVDevice *device, ZVDeviceView *parentView,
                                       const QString &className, SetupPageFactory createSetupPage)
    : SetupMainView(*new KM5x1FBL4xMainViewPrivate(className), device, parentView)
{
    Q_D(KM5x1FBL4xMainView);
    // The factory's page becomes the EasySetup subview, created with the same device and with this
    // window as its view.
    setSubview(EasySetup, createSetupPage(device, this));
    setSubview(CustomSwashplateMixer, new KM5x1_FBL_CustomSwashplateMixerView(device, this));
    setSubview(CustomZizezod, new KM5x1_FBL_CustomZizezodView(device, this));
    setSubview(CustomControlBehave, new KM5x1_FBL_CustomControlBehaveView(device, this));
    // The form's sizes are applied before a sub-page sits in the display, so that none is
    // enlarged twice.
    initKM5x1Resources();
    // Resources are registered just before, so the form's pictures resolve when setupUi loads
    // them.
    d->ui.setupUi(this);
    resizeFonts();
    // These firmware lines never ask for an update.
    bindForm(formWidgets(d->ui), false);
}

KM5x1FBL4xMainView::~KM5x1FBL4xMainView() = default;

void KM5x1FBL4xMainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // The base handler runs for every event type, after the form's own texts are refreshed.
    SetupMainView::changeEvent(event);
}

// Only the class name and the setup-page type differ between the two firmware lines.
KM5x1_FBL_v4_MainView::KM5x1_FBL_v4_MainView(ZVDevice *device, ZVDeviceView *parentView)
    : KM5x1FBL4xMainView(device, parentView, QStringLiteral("KM5x1_FBL_v4_MainView"),
                         &setupPage<KM5x1_FBL_v4_EasySetupView>)
{ }

KM5x1_FBL_v42_MainView::KM5x1_FBL_v42_MainView(ZVDevice *device, ZVDeviceView *parentView)
    : KM5x1FBL4xMainView(device, parentView, QStringLiteral("KM5x1_FBL_v42_MainView"),
                         &setupPage<KM5x1_FBL_v42_EasySetupView>)
{ }
