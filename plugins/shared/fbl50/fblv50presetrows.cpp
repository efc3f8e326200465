#include "fblv50presetrows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QVariant>

namespace {

// Bank 1's torque precompensation, parameter menu point F.
const FBLv50PresetRows::MenuPoint Bank1TorquePrecompensation(3, 5);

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
                                   const TorqueDirections &torqueDirections)
    : m_rows(rows)
    , m_torqueDirections(torqueDirections)
{ }

void FBLv50PresetRows::showPreset(MenuPoint menuPoint, int value) const
{
    QButtonGroup *group = m_rows.value(menuPoint);
    if (!group)
        return;
    checkButtonPresetUsed(group, value);
    if (menuPoint == Bank1TorquePrecompensation)
        offerTorqueDirections();
}

void FBLv50PresetRows::checkButtonPresetUsed(QButtonGroup *group, int value)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->property("value").toInt() == value) {
            button->setChecked(true);
            return;
        }
    }
    if (QAbstractButton *checked = group->checkedButton()) {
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
    if (anyChecked(t.bank1Inverted))
        inverted = true;
    else if (!anyChecked(t.bank1Normal))
        return;
    setEnabled(t.otherBanksInverted, inverted);
    setEnabled(t.otherBanksNormal, !inverted);
}
