/*
 * Shows a unit's preset on the option row of its (menu, point) by checking the button whose
 * "value" property matches. After a torque-precompensation preset it also enables only the bank 2
 * and 3 options of bank 1's chosen direction. The rows and the direction buttons are given at
 * construction, and only the buttons' check and enabled states change here.
 */
#include "fblv50presetrows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace {

// The torque precompensation of banks 1 to 3, parameter menu point F and its twins.
const FBLv50PresetRows::MenuPoint Bank1TorquePrecompensation(3, 5);
// The torque-precompensation points of banks 2 and 3. showPreset acts on them only when every
// bank's preset applies bank 1's direction.
const FBLv50PresetRows::MenuPoint OtherBanksTorquePrecompensation[] = {{3, 23}, {3, 26}};

bool anyChecked(const QList<QAbstractButton *> &buttons)
{
    return std::any_of(buttons.cbegin(), buttons.cend(),
                       [](const QAbstractButton *button) { return button->isChecked(); });
}

void setEnabled(const QList<QAbstractButton *> &buttons, bool enabled)
{
    for (QAbstractButton *button : buttons)
        button->setEnabled(enabled);
}

} // namespace

FBLv50PresetRows::FBLv50PresetRows(const QHash<MenuPoint, QButtonGroup *> &rows,
                                   const TorqueDirections &torqueDirections,
                                   bool directionOnEveryBankPreset)
    : m_rows(rows)
    , m_torqueDirections(torqueDirections)
    , m_directionOnEveryBankPreset(directionOnEveryBankPreset)
{ }

void FBLv50PresetRows::showPreset(MenuPoint menuPoint, int value) const
{
    QButtonGroup *group = m_rows.value(menuPoint);
    // A point without a row does nothing, not even the torque-direction offer.
    if (!group)
        return;
    checkButtonPresetUsed(group, value);
    // A linear search over the two twin points; QPair compares menu and point together.
    const bool otherBank = std::find(std::cbegin(OtherBanksTorquePrecompensation),
                                     std::cend(OtherBanksTorquePrecompensation), menuPoint)
            != std::cend(OtherBanksTorquePrecompensation);
    // Example: (3, 5) always offers the directions, while (3, 23) does so only with the every-bank
    // flag set and otherwise just checks its own row.
    if (menuPoint == Bank1TorquePrecompensation || (otherBank && m_directionOnEveryBankPreset))
        offerTorqueDirections();
}

void FBLv50PresetRows::checkButtonPresetUsed(QButtonGroup *group, int value)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        // A button without a "value" property reads 0 through toInt, so a preset of 0 can match
        // it.
        if (button->property("value").toInt() == value) {
            button->setChecked(true);
            return;
        }
    }
    if (QAbstractButton *checked = group->checkedButton()) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted for the
        // moment to leave the row with nothing checked.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

// Off, or nothing chosen yet, leaves the other banks as they are.
void FBLv50PresetRows::offerTorqueDirections() const
{
    const TorqueDirections &t = m_torqueDirections;
    bool inverted = false;
    // Inverted wins when both bank 1 lists hold a checked button. When neither does, banks 2 and 3
    // keep their enabled states.
    if (anyChecked(t.bank1Inverted))
        inverted = true;
    else if (!anyChecked(t.bank1Normal))
        return;
    // Only one direction stays usable on banks 2 and 3. A disabled option that was checked keeps
    // its check.
    setEnabled(t.otherBanksInverted, inverted);
    setEnabled(t.otherBanksNormal, !inverted);
}
