#include "typlusfblcustomzizezodview.h"

#include <QEvent>

namespace {

const CustomStatus::Texts Status = {
        "TYPlusFBLCustomZizezodView",
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Inactive"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Pending"),
        QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Active"),
};
const char RangeToolTip[]
        = QT_TRANSLATE_NOOP("TYPlusFBLCustomZizezodView", "Value: %1 - %2 (default: %3)");

enum ParameterId : quint16 {
    Zizezod_ID = 225,
    Zizezod_Direction = 226,
    Zizezod_CollectiveCustomVal = 227,
    Zizezod_CyclicCustomVal = 228,
    Tail_AsymmetryCustomVal = 229,
};

} // namespace

TYPlusFBLCustomZizezodView::TYPlusFBLCustomZizezodView(ZVDevice *device, ZVDeviceView *parentView)
    : CustomZizezodView(device, parentView, Status, RangeToolTip)
{
    ui.setupUi(this);
    resizeFonts();
    bindForm({Zizezod_ID, Zizezod_Direction, Zizezod_CollectiveCustomVal, Zizezod_CyclicCustomVal,
              Tail_AsymmetryCustomVal},
             ui.lblCustomZizeZodStatus, ui.btnCustomZizeZodActivate);
}

// The form puts "Status" back; the unit's status and ranges are shown again, nothing written.
void TYPlusFBLCustomZizezodView::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui.retranslateUi(this);
    retranslatePage();
}
