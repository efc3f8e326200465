#include "typlusfblv50zizezodview.h"

#include "typlusfblv50zizezodview_p.h"

#include <typlusresources.h>

namespace {

const FBLv50BankPage::Texts PageTexts = {
        "TYPlusFBLv50ZizezodView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50ZizezodView", "Torque Precompensation (ZizeZOD) - Bank %1"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50ZizezodView", "Value: %1 - %2 (default: %3)"),
};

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

TYPlusFBLv50ZizezodViewPrivate::TYPlusFBLv50ZizezodViewPrivate(int bank)
    : FBLv50BankPagePrivate(bank, PageTexts)
{ }

// The option of the unit's value is checked; a value no option carries leaves the choice
// as it was. While a change waits, the frame of the stored option is marked.
void TYPlusFBLv50ZizezodViewPrivate::showDirection(const ZVDataEntry &entry)
{
    const int current = entry.value(ZVDataEntry::CurrentValue);
    for (QAbstractButton *option : ui.btnGrpZizeZodDirection->buttons()) {
        if (option->property(ValueProperty).toInt() == current)
            option->setChecked(true);
    }
    const int stored = entry.value(ZVDataEntry::OriginalValue);
    const QString selector = QLatin1String(OptionFrameSelector);
    ZVDeviceView::setHighlighted(ui.frmCustomZizeZodDirectionNor,
                                 entry.isModified() && stored == Normal, selector);
    ZVDeviceView::setHighlighted(ui.frmCustomZizeZodDirectionRev,
                                 entry.isModified() && stored == Reverse, selector);
}

TYPlusFBLv50ZizezodView::TYPlusFBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView,
                                                 int bank)
    : FBLv50BankPage(*new TYPlusFBLv50ZizezodViewPrivate(bank), device, parentView)
{
    Q_D(TYPlusFBLv50ZizezodView);
    initTYPlusResources();
    d->ui.setupUi(this);
    showHeader(d->ui.lbl_torquePrecompensation);
    resizeFonts();
    bindSpinBox(TailZizeZodThrust, d->ui.sbCustomZizeZodCollective,
                d->ui.pbCustomZizeZodCollective);
    bindSpinBox(TailZizeZodCyclic, d->ui.sbCustomZizeZodCyclic, d->ui.pbCustomZizeZodCyclic);
    bindSpinBox(TailAsymmetry, d->ui.sbCustomZizeZodAsymmetry, d->ui.pbCustomZizeZodAsymmetry);
}

TYPlusFBLv50ZizezodView::~TYPlusFBLv50ZizezodView() = default;

void TYPlusFBLv50ZizezodView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50ZizezodView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        showHeader(d->ui.lbl_torquePrecompensation);
    }
    FBLv50BankPage::changeEvent(event);
}

void TYPlusFBLv50ZizezodView::readParameters()
{
    reloadData(RotorRotationDir, RotorRotationDir, 1, false);
    reloadData(bankId(TailZizeZodThrust), bankId(TailAsymmetry), 3, false);
}

void TYPlusFBLv50ZizezodView::entryChanged(const ZVDataEntry &entry)
{
    Q_D(TYPlusFBLv50ZizezodView);
    if (entry.id() != RotorRotationDir) {
        FBLv50BankPage::entryChanged(entry);
        return;
    }
    ShowingDeviceValues showing(this);
    d->showDirection(entry);
}

void TYPlusFBLv50ZizezodView::on_btnGrpZizeZodDirection_buttonClicked(QAbstractButton *button)
{
    const QVariant value = button->property(ValueProperty);
    if (value.isValid())
        setValue(RotorRotationDir, value.toInt());
}

void TYPlusFBLv50ZizezodView::on_sbCustomZizeZodCyclic_valueChanged(int i)
{
    writeValue(TailZizeZodCyclic, i);
}

void TYPlusFBLv50ZizezodView::on_sbCustomZizeZodCollective_valueChanged(int i)
{
    writeValue(TailZizeZodThrust, i);
}

void TYPlusFBLv50ZizezodView::on_sbCustomZizeZodAsymmetry_valueChanged(int i)
{
    writeValue(TailAsymmetry, i);
}

// Leaving reads the torque-precompensation presets of all banks again, so that the setup
// page's rows show whether a preset still applies.
void TYPlusFBLv50ZizezodView::on_lblBack_linkActivated(const QString &link)
{
    Q_UNUSED(link)
    if (forgetLoaded())
        readParameterPresets({Bank1Preset, Bank2Preset, Bank3Preset});
    showSetupPage();
}
