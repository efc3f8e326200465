/*
 * Drives the bank-switching button and the widgets that follow the unit's FunctionSkipped
 * parameter. A click reads the parameter's current value and writes it back with the
 * bank-switching bit toggled. With waitsForUnit, the button then stays disabled until
 * showFunctionSkipped reports the value or followPendingChange sees the entry unmodified. Each
 * report sets the caption, emits bankSwitchActive, shows the bank-2 and bank-3 notices or enables
 * the bank contents, and locks or frees the AttitudeControl gains from the AttitudeSkipped bit.
 */
#include "fblv50bankswitch.h"

#include "fblv50bankswitch_p.h"
#include "fblv50formindex.h"
#include "fblv50receivermenu.h"
#include "fblv50unitmenu.h"
#include "fblv50values.h"

#include <zvdataentry.h>

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The bit of FunctionSkipped that switches bank switching on.
constexpr qint32 BankSwitchingOn = 0x4;

} // namespace

// The widgets are found once, by name, in the form; each list keeps the order of its names.
FBLv50BankSwitchPrivate::FBLv50BankSwitchPrivate(FBLv50BankSwitch *q, const FBLv50FormIndex &form,
                                                 FBLv50UnitMenu *unit,
                                                 const FBLv50BankSwitch::Texts &texts,
                                                 bool waitsForUnit)
    : q_ptr(q)
    , unit(unit)
    , texts(texts)
    , waitsForUnit(waitsForUnit)
    , button(form.widget<QPushButton>("pb_activateBankSwitch"))
    , notices(form.widgets({"frm_paramsBank2NotAccessible", "frm_paramsBank3NotAccessible"}))
    , bankContents(form.widgets({"frmParameterOverviewContent_3", "frmParameterOverviewContent_4",
                                 "frmParameterOverviewContent_5", "frmParameterOverviewContent_6",
                                 "fmr_bankSwitchParameters_fm_1"}))
    , attitudeGains(form.widgets({"lbl_attitudeGain", "sb_attitudeGain", "progressBar_13",
                                  "lbl_attitudeGain_fm2", "sb_attitudeGain_fm2", "progressBar_14",
                                  "lbl_attitudeGain_fm3", "sb_attitudeGain_fm3", "progressBar_15"}))
{ }

void FBLv50BankSwitchPrivate::toggle()
{
    // Toggles the value as it stands: a second click before the write takes the change back.
    const qint32 skipped = unit->currentValue(FBLv50ReceiverMenu::FunctionSkipped);
    // Without waitsForUnit the button stays clickable, so several clicks can be written before any
    // report arrives.
    if (waitsForUnit)
        button->setEnabled(false);
    unit->setValue(FBLv50ReceiverMenu::FunctionSkipped,
                   FBLv50Values::bankSwitchingToggled(skipped));
}

void FBLv50BankSwitchPrivate::showButton()
{
    // Until the first report, the button keeps the caption the form gave it.
    if (shown)
        button->setText(QCoreApplication::translate(texts.context,
                                                    active ? texts.disable : texts.activate));
}

void FBLv50BankSwitchPrivate::lockAttitudeGains(bool locked)
{
    for (QWidget *widget : qAsConst(attitudeGains))
        widget->setEnabled(!locked);
}

FBLv50BankSwitch::FBLv50BankSwitch(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                                   const Texts &texts, bool waitsForUnit, QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50BankSwitchPrivate(this, form, unit, texts, waitsForUnit))
{
    Q_D(FBLv50BankSwitch);
    connect(d->button, &QPushButton::clicked, this, [d] { d->toggle(); });
}

FBLv50BankSwitch::~FBLv50BankSwitch() = default;

void FBLv50BankSwitch::showFunctionSkipped(qint32 value)
{
    Q_D(FBLv50BankSwitch);
    d->shown = true;
    // Only the 0x4 bit counts: a value of 0x5 means on, and 0x3 means off.
    d->active = value & BankSwitchingOn;
    d->showButton();
    d->button->setEnabled(true);
    emit bankSwitchActive(d->active);
    // The same switch a caller can set directly, driven here by the reported bit.
    setBankSwitchEnabled(d->active);
    // The notices beside the gains follow the AttitudeControl channel row.
    d->lockAttitudeGains(!(value & FBLv50ReceiverMenu::AttitudeSkipped));
}

// A change that was undone, or written while the page ignores FunctionSkipped (a standard
// receiver), brings no report the button would come back with.
void FBLv50BankSwitch::followPendingChange(const ZVDataEntry &entry)
{
    // Entries of other ids are ignored; a FunctionSkipped entry that is modified leaves the button
    // as it is.
    if (entry.id() == FBLv50ReceiverMenu::FunctionSkipped && !entry.isModified())
        d_func()->button->setEnabled(true);
}

void FBLv50BankSwitch::setBankSwitchEnabled(bool enabled)
{
    Q_D(FBLv50BankSwitch);
    // The notices are visible exactly while the bank contents are disabled.
    for (QWidget *notice : qAsConst(d->notices))
        notice->setVisible(!enabled);
    for (QWidget *content : qAsConst(d->bankContents))
        content->setEnabled(enabled);
}

void FBLv50BankSwitch::retranslate()
{
    d_func()->showButton();
}
