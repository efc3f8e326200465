/*
 * Puts the shared FBL 5.0 setup page on the KM5x1 form. The private part gets the family's default
 * picture and a parentless personalize view. The constructor registers resources, builds the form
 * and binds it with the family's texts and the KM5x1 menu policy. The text family is assembled
 * from the shared menu and row texts plus this page's own button and hint texts.
 */
#include "km5x1fblv50easysetupview.h"

#include "km5x1fblv50easysetupview_p.h"
#include "km5x1fblv50texts.h"

#include <km5x1personalizeview.h>
#include <km5x1resources.h>

namespace {

// Shared by the groups below; it must equal the literal context in each QT_TRANSLATE_NOOP, or the
// marked strings would not be found when translated at run time.
const char Context[] = "KM5x1FBLv50EasySetupView";

const FBLv50EasySetupView::Family &family()
{
    // A function-local static, built on the first call and returned by reference on every later
    // call, so the reference outlives each page.
    static const FBLv50EasySetupView::Family texts = {
            km5x1FBLv50MenuTexts(),
            km5x1FBLv50RowTexts(),
            {Context, QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Activate"),
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Stop")},
            {Context,
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Value: %1 - %2 (default: %3)"),
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView",
                               "When set to \"0 ms\" boost is disabled!"),
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Save")},
            {Context, QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Activate"),
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Disable")},
            {nullptr, nullptr},
            dkn::KM5x1,
    };
    return texts;
}

} // namespace

KM5x1FBLv50EasySetupViewPrivate::KM5x1FBLv50EasySetupViewPrivate(ZVDevice *device)
    : FBLv50EasySetupViewPrivate(QString::fromLatin1(C_DeviceDefaultImage),
                                 new KM5x1PersonalizeView(device, nullptr))
{ }

KM5x1FBLv50EasySetupView::KM5x1FBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50EasySetupView(*new KM5x1FBLv50EasySetupViewPrivate(device), device, parentView)
{
    Q_D(KM5x1FBLv50EasySetupView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    bindForm(family(), km5x1FBLv50MenuPolicy());
}

KM5x1FBLv50EasySetupView::~KM5x1FBLv50EasySetupView() = default;

void KM5x1FBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50EasySetupView::changeEvent(event);
}
