/*
 * Shows one bank's stick rates and expo on the Tyrlin Plus form. The private object carries the
 * bank and texts, the constructor builds the form and binds its widgets to the shared
 * control-style page, and a language change retranslates the form before the base handles it.
 */
#include "typlusfblv50controlstyleview.h"

#include "typlusfblv50controlstyleview_p.h"

#include <typlusresources.h>

namespace {

// The first string is the translation context; it must match the context that the two texts below
// are marked with.
const FBLv50BankPage::Texts ControlStyleTexts = {
        "TYPlusFBLv50ControlStyleView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50ControlStyleView", "Control Style - Bank %1"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50ControlStyleView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TYPlusFBLv50ControlStyleViewPrivate::TYPlusFBLv50ControlStyleViewPrivate(int bank)
    : FBLv50BankPagePrivate(bank, ControlStyleTexts)
{ }

TYPlusFBLv50ControlStyleView::TYPlusFBLv50ControlStyleView(ZVDevice *device,
                                                           ZVDeviceView *parentView, int bank)
    : FBLv50ControlStylePage(*new TYPlusFBLv50ControlStyleViewPrivate(bank), device, parentView)
{
    Q_D(TYPlusFBLv50ControlStyleView);
    initTYPlusResources();
    d->ui.setupUi(this);
    // bindWidgets needs the widgets that setupUi has just created.
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

TYPlusFBLv50ControlStyleView::~TYPlusFBLv50ControlStyleView() = default;

void TYPlusFBLv50ControlStyleView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50ControlStyleView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50ControlStylePage::changeEvent(event);
}
