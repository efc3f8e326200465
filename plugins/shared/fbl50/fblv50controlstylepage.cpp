#include "fblv50controlstylepage.h"

namespace {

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

FBLv50ControlStylePage::FBLv50ControlStylePage(FBLv50BankPagePrivate &dd, ZVDevice *device,
                                               ZVDeviceView *parentView)
    : FBLv50BankPage(dd, device, parentView)
{ }

FBLv50ControlStylePage::~FBLv50ControlStylePage() = default;

void FBLv50ControlStylePage::bindWidgets(const Widgets &widgets)
{
    bindFrame(widgets.header, widgets.back);
    bindSpinBox(StickScaleAile, widgets.aileronRate);
    bindSpinBox(StickScaleElev, widgets.elevatorRate);
    bindSpinBox(StickExpoAile, widgets.aileronExpo);
    bindSpinBox(StickExpoElev, widgets.elevatorExpo);
    bindSpinBox(StickExpoThrust, widgets.collectiveExpo);
    bindSpinBox(StickScaleTail, widgets.rudderRate);
    bindSpinBox(StickExpoTail, widgets.rudderExpo);
}

void FBLv50ControlStylePage::changeEvent(QEvent *event)
{
    // Taken out of the main view: the setup page's control-style row of this bank may no
    // longer hold.
    if (event->type() == QEvent::ParentChange && forgetLoaded())
        readParameterPresets({ControlStylePresetPoint[bank()]});
    FBLv50BankPage::changeEvent(event);
}

void FBLv50ControlStylePage::readParameters()
{
    reloadData(bankId(StickScaleAile), bankId(StickExpoTail), 7, false);
}
