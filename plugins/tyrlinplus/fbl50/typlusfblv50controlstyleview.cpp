#include "typlusfblv50controlstyleview.h"

#include "typlusfblv50controlstyleview_p.h"

#include <typlusresources.h>

namespace {

const FBLv50BankPage::Texts PageTexts = {
        "TYPlusFBLv50ControlStyleView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50ControlStyleView", "Control Style - Bank %1"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50ControlStyleView", "Value: %1 - %2 (default: %3)"),
};

// Bank-1 ids; the other banks' are 1000 and 2000 higher.
enum StickParameter : quint16 {
    StickScaleAile = 10802,
    StickScaleElev = 10803,
    StickExpoAile = 10804,
    StickExpoElev = 10805,
    StickExpoThrust = 10806,
    StickScaleTail = 10807,
    StickExpoTail = 10808,
};

// The parameter menu's control-style point of each bank.
const quint8 ControlStylePresetPoint[] = {1, 22, 25};

} // namespace

TYPlusFBLv50ControlStyleViewPrivate::TYPlusFBLv50ControlStyleViewPrivate(int bank)
    : FBLv50BankPagePrivate(bank, PageTexts)
{ }

TYPlusFBLv50ControlStyleView::TYPlusFBLv50ControlStyleView(ZVDevice *device,
                                                           ZVDeviceView *parentView, int bank)
    : FBLv50BankPage(*new TYPlusFBLv50ControlStyleViewPrivate(bank), device, parentView)
{
    Q_D(TYPlusFBLv50ControlStyleView);
    initTYPlusResources();
    d->ui.setupUi(this);
    showHeader(d->ui.label_81);
    resizeFonts();
    bindSpinBox(StickScaleAile, d->ui.sbCustomRate_Aileron);
    bindSpinBox(StickScaleElev, d->ui.sbCustomRate_Elevator);
    bindSpinBox(StickExpoAile, d->ui.sbCustomExpo_Aileron);
    bindSpinBox(StickExpoElev, d->ui.sbCustomExpo_Elevator);
    bindSpinBox(StickExpoThrust, d->ui.sbCustomExpo_Collective);
    bindSpinBox(StickScaleTail, d->ui.sbCustomRate_Rudder);
    bindSpinBox(StickExpoTail, d->ui.sbCustomExpo_Rudder);
}

TYPlusFBLv50ControlStyleView::~TYPlusFBLv50ControlStyleView() = default;

void TYPlusFBLv50ControlStyleView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50ControlStyleView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        showHeader(d->ui.label_81);
    } else if (event->type() == QEvent::ParentChange && forgetLoaded()) {
        // Taken out of the main view: the setup page's control-style row of this bank may
        // no longer hold.
        readParameterPresets({ControlStylePresetPoint[bank()]});
    }
    FBLv50BankPage::changeEvent(event);
}

void TYPlusFBLv50ControlStyleView::readParameters()
{
    reloadData(bankId(StickScaleAile), bankId(StickExpoTail), 7, false);
}

void TYPlusFBLv50ControlStyleView::on_lblBack_linkActivated(const QString &link)
{
    Q_UNUSED(link)
    showSetupPage();
}

void TYPlusFBLv50ControlStyleView::on_sbCustomRate_Aileron_valueChanged(int i)
{
    writeValue(StickScaleAile, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomRate_Elevator_valueChanged(int i)
{
    writeValue(StickScaleElev, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomExpo_Aileron_valueChanged(int i)
{
    writeValue(StickExpoAile, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomExpo_Elevator_valueChanged(int i)
{
    writeValue(StickExpoElev, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomExpo_Collective_valueChanged(int i)
{
    writeValue(StickExpoThrust, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomRate_Rudder_valueChanged(int i)
{
    writeValue(StickScaleTail, i);
}

void TYPlusFBLv50ControlStyleView::on_sbCustomExpo_Rudder_valueChanged(int i)
{
    writeValue(StickExpoTail, i);
}
