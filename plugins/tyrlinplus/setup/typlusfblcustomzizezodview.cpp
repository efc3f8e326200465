/*
 * Builds the custom ZizeZod page of an FBL unit on the shared custom-page base. The private part
 * carries the page's status texts and range tool tip. The constructor builds the form and binds
 * its status label and activate button to the page's ids. A language change retranslates the form
 * first and then the page.
 */
#include "typlusfblcustomzizezodview.h"

#include "typlusfblcustomzizezodview_p.h"

#include <fbl4xcustomforms.h>

#include <QEvent>

namespace {

// The context comes first, then the status texts in the order Inactive, Pending, Active.
// QT_TRANSLATE_NOOP only marks them for translation in that context; nothing is translated here.
const CustomStatus::Texts ZizezodStatus = {
        "TYPlusFBLCustomZizezodView",
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Active"),
};
const char RangeToolTip[]
        = QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Value: %1 - %2 (default: %3)");

} // namespace

TYPlusFBLCustomZizezodViewPrivate::TYPlusFBLCustomZizezodViewPrivate()
    : CustomPageViewPrivate(ZizezodStatus, RangeToolTip)
{ }

TYPlusFBLCustomZizezodView::TYPlusFBLCustomZizezodView(ZVDevice *device, ZVDeviceView *parentView)
    : CustomZizezodView(*new TYPlusFBLCustomZizezodViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLCustomZizezodView);
    d->ui.setupUi(this);
    resizeFonts();
    // This needs the form built first, because it takes the form's label and button.
    bindForm(FBL4xCustom::ZizezodIds, d->ui.lblCustomZizeZodStatus, d->ui.btnCustomZizeZodActivate);
}

TYPlusFBLCustomZizezodView::~TYPlusFBLCustomZizezodView() = default;

// The form puts "Status" back; the unit's status and ranges are shown again, nothing written.
void TYPlusFBLCustomZizezodView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    retranslatePage();
}
