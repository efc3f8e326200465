#include "fblv50zizezodpage.h"

#include "fblv50zizezodpage_p.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>

namespace {

// One direction for all banks.
constexpr quint16 RotorRotationDir = 1002;
enum Direction { Normal = 1, Reverse = -1 };

// Bank-1 ids; the other banks' are 1000 and 2000 higher.
enum TailParameter : quint16 {
    TailZizeZodThrust = 10110,
    TailZizeZodCyclic = 10111,
    TailAsymmetry = 10120,
};

// The parameter menu's torque-precompensation points of banks 1, 2 and 3.
constexpr quint8 Bank1Preset = 5;
constexpr quint8 Bank2Preset = 23;
constexpr quint8 Bank3Preset = 26;

const char ValueProperty[] = "value";
const char OptionFrameSelector[] = ".QFrame";

} // namespace

// The option of the unit's value is checked; a value no option carries leaves the choice
// as it was. While a change waits, the frame of the stored option is marked.
void FBLv50ZizezodPagePrivate::showDirection(const ZVDataEntry &entry)
{
    const int current = entry.value(ZVDataEntry::CurrentValue);
    for (QAbstractButton *option : widgets.direction->buttons()) {
        if (option->property(ValueProperty).toInt() == current)
            option->setChecked(true);
    }
    const int stored = entry.value(ZVDataEntry::OriginalValue);
    const QString selector = QLatin1String(OptionFrameSelector);
    ZVDeviceView::setHighlighted(widgets.normalFrame, entry.isModified() && stored == Normal,
                                 selector);
    ZVDeviceView::setHighlighted(widgets.reverseFrame, entry.isModified() && stored == Reverse,
                                 selector);
}

FBLv50ZizezodPage::FBLv50ZizezodPage(FBLv50ZizezodPagePrivate &dd, ZVDevice *device,
                                     ZVDeviceView *parentView)
    : FBLv50BankPage(dd, device, parentView)
{ }

FBLv50ZizezodPage::~FBLv50ZizezodPage() = default;

void FBLv50ZizezodPage::bindWidgets(const Widgets &widgets)
{
    d_func()->widgets = widgets;
    bindFrame(widgets.header, widgets.back);
    bindSpinBox(TailZizeZodThrust, widgets.collective, widgets.collectiveBar);
    bindSpinBox(TailZizeZodCyclic, widgets.cyclic, widgets.cyclicBar);
    bindSpinBox(TailAsymmetry, widgets.asymmetry, widgets.asymmetryBar);
    connect(widgets.direction, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
            this, [this](QAbstractButton *option) {
                const QVariant value = option->property(ValueProperty);
                if (value.isValid())
                    setValue(RotorRotationDir, value.toInt());
            });
}

void FBLv50ZizezodPage::readParameters()
{
    reloadData(RotorRotationDir, RotorRotationDir, 1, false);
    reloadData(bankId(TailZizeZodThrust), bankId(TailAsymmetry), 3, false);
}

// So that the setup page's rows show whether a preset still applies.
void FBLv50ZizezodPage::leave()
{
    if (forgetLoaded())
        readParameterPresets({Bank1Preset, Bank2Preset, Bank3Preset});
    FBLv50BankPage::leave();
}

void FBLv50ZizezodPage::entryChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50ZizezodPage);
    if (entry.id() != RotorRotationDir) {
        FBLv50BankPage::entryChanged(entry);
        return;
    }
    ShowingDeviceValues showing(this);
    d->showDirection(entry);
}
