/*
 * Custom ZizeZod page for KM5x1 FBL 4.x. Its private part builds directly on CustomPageViewPrivate
 * with status texts and a range tooltip. The constructor builds the form and resizes fonts, then
 * binds FBL4xCustom::ZizezodIds to the status label and activate button. Only language changes are
 * handled; other change events return at once.
 */
#include "km5x1fblcustomzizezodview.h"

#include "km5x1fblcustomzizezodview_p.h"

#include <fbl4xcustomforms.h>

#include <QEvent>

namespace {

const CustomStatus::Texts ZizezodStatus = {
        "KM5x1_FBL_CustomZizezodView",
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomZizezodView", "Inactive"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomZizezodView", "Pending"),
        QT_TRANSLATE_NOOP("KM5x1_FBL_CustomZizezodView", "Active"),
};
// The placeholders take the low, high and default value, in the order the text reads.
const char RangeToolTip[]
        = QT_TRANSLATE_NOOP("KM5x1_FBL_CustomZizezodView", "Value: %1 - %2 (default: %3)");

} // namespace

KM5x1_FBL_CustomZizezodViewPrivate::KM5x1_FBL_CustomZizezodViewPrivate()
    : CustomPageViewPrivate(ZizezodStatus, RangeToolTip)
{ }

KM5x1_FBL_CustomZizezodView::KM5x1_FBL_CustomZizezodView(ZVDevice *device,
                                                         ZVDeviceView *parentView)
    : CustomZizezodView(*new KM5x1_FBL_CustomZizezodViewPrivate, device, parentView)
{
    Q_D(KM5x1_FBL_CustomZizezodView);
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(FBL4xCustom::ZizezodIds, d->ui.lblCustomZizeZodStatus, d->ui.btnCustomZizeZodActivate);
}

KM5x1_FBL_CustomZizezodView::~KM5x1_FBL_CustomZizezodView() = default;

// The form puts "Status" back; the unit's status and ranges are shown again, nothing written.
void KM5x1_FBL_CustomZizezodView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    // Runs after retranslateUi, so the form's texts do not cover what it restores.
    retranslatePage();
}
