/*
 * The tail precompensation page of the v3 unit. It builds its form and binds the page's ids,
 * status label and activate button through CustomZizezodView. The status texts and the range tool
 * tip are passed to the private base, and a language change rebuilds the page texts after the
 * form's.
 */
#include "tyv3customzizezodview.h"

#include "tyv3customzizezodview_p.h"

#include <eepromcustomids.h>

#include <QEvent>

namespace {

const CustomStatus::Texts ZizezodStatus = {
        "TYv3CustomZizezodView",
        QT_TRANSLATE_NOOP("TYv3CustomZizezodView", "Inactive"),
        QT_TRANSLATE_NOOP("TYv3CustomZizezodView", "Pending"),
        QT_TRANSLATE_NOOP("TYv3CustomZizezodView", "Active"),
};
// %1 is the minimum, %2 the maximum and %3 the default. The tip is marked in the page's own
// context.
const char RangeToolTip[]
        = QT_TRANSLATE_NOOP("TYv3CustomZizezodView", "Value: %1 - %2 (default: %3)");

} // namespace

TYv3CustomZizezodViewPrivate::TYv3CustomZizezodViewPrivate()
    : CustomPageViewPrivate(ZizezodStatus, RangeToolTip)
{ }

TYv3CustomZizezodView::TYv3CustomZizezodView(ZVDevice *device, ZVDeviceView *parentView)
    : CustomZizezodView(*new TYv3CustomZizezodViewPrivate, device, parentView)
{
    Q_D(TYv3CustomZizezodView);
    d->ui.setupUi(this);
    resizeFonts();
    // setupUi must come first, because the status label and activate button are taken from the
    // form.
    bindForm(EepromCustom::ZizezodIds, d->ui.lblCustomZizeZodStatus,
             d->ui.btnCustomZizeZodActivate);
}

TYv3CustomZizezodView::~TYv3CustomZizezodView() = default;

// The form puts "Status" back; the status from 0x1170 and the ranges are shown again,
// nothing written.
void TYv3CustomZizezodView::changeEvent(QEvent *event)
{
    // Only language changes are handled. Any other event returns without reaching the base class's
    // changeEvent.
    if (event->type() != QEvent::LanguageChange)
        return;
    d_func()->ui.retranslateUi(this);
    retranslatePage();
}
