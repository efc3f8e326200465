/*
 * Builds the torque precompensation page of one parameter bank on the shared FBL 5.0 page logic.
 * The private part takes the bank and this family's texts. The constructor loads the resources,
 * sets up the form and binds it, and a language change resets the form's texts before the base
 * class handles it.
 */
#include "typlusfblv50zizezodview.h"

#include "typlusfblv50zizezodview_p.h"

#include <typlusresources.h>

namespace {

// The title's %1 takes a bank number; the range caption takes the minimum, the maximum and the
// default.
const FBLv50BankPage::Texts ZizezodTexts = {
        "TYPlusFBLv50ZizezodView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50ZizezodView", "Torque Precompensation (ZizeZOD) - Bank %1"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50ZizezodView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TYPlusFBLv50ZizezodViewPrivate::TYPlusFBLv50ZizezodViewPrivate(int bank)
    : FBLv50ZizezodPagePrivate(bank, ZizezodTexts)
{ }

TYPlusFBLv50ZizezodView::TYPlusFBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView,
                                                 int bank)
    : FBLv50ZizezodPage(*new TYPlusFBLv50ZizezodViewPrivate(bank), device, parentView)
{
    Q_D(TYPlusFBLv50ZizezodView);
    initTYPlusResources();
    d->ui.setupUi(this);
    bindWidgets(formWidgets(d->ui));
    resizeFonts();
}

TYPlusFBLv50ZizezodView::~TYPlusFBLv50ZizezodView() = default;

void TYPlusFBLv50ZizezodView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50ZizezodView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50ZizezodPage::changeEvent(event);
}
