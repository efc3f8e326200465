/*
 * Places the shared FBL 5.0 torque-precompensation page for one bank on the KM5x1 form. The bank
 * number and this page's texts go to the base private part. The constructor then registers
 * resources, builds the form, binds its widgets and sizes the fonts.
 */
#include "km5x1fblv50zizezodview.h"

#include "km5x1fblv50zizezodview_p.h"

#include <km5x1resources.h>

namespace {

// The context, then a title whose %1 and a range text whose three placeholders are filled by the
// base page.
const FBLv50BankPage::Texts ZizezodTexts = {
        "KM5x1FBLv50ZizezodView",
        QT_TRANSLATE_NOOP("KM5x1FBLv50ZizezodView", "Torque Precompensation (ZizeZOD) - Bank %1"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50ZizezodView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

KM5x1FBLv50ZizezodViewPrivate::KM5x1FBLv50ZizezodViewPrivate(int bank)
    : FBLv50ZizezodPagePrivate(bank, ZizezodTexts)
{ }

KM5x1FBLv50ZizezodView::KM5x1FBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView, int bank)
    : FBLv50ZizezodPage(*new KM5x1FBLv50ZizezodViewPrivate(bank), device, parentView)
{
    Q_D(KM5x1FBLv50ZizezodView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

KM5x1FBLv50ZizezodView::~KM5x1FBLv50ZizezodView() = default;

void KM5x1FBLv50ZizezodView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50ZizezodView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50ZizezodPage::changeEvent(event);
}
