/*
 * Converts between a mixer layout read from the unit and the preset table. presetLayout places a
 * preset's relative angles around a phase angle. identify works back from a layout to its phase
 * and relative angles, then takes the first preset that matches them, the mixing type and the
 * ratios. Every angle passes through correctAngle, so any int ends up between 0 and 359. Ratios
 * move between a one-decimal percent and the unit's tenths.
 */
#include "swashplatemixer.h"

#include <cmath>

namespace SwashplateMixer {

namespace {
enum { FullTurn = 360, FullRatio = 1000 };

// The table order is the preset list's index order. Ratios are in tenths of a percent: 1000 is
// 100% and 1414 is 141.4%.
const Preset Presets[PresetCount] = {
        {Mechanical, 90, 0, {FullRatio, FullRatio, 0}, true},
        {Electronic, 90, 270, {FullRatio, FullRatio, FullRatio}, false},
        {Electronic, 120, 240, {FullRatio, FullRatio, FullRatio}, false},
        {Electronic, 140, 220, {FullRatio, FullRatio, FullRatio}, false},
        {Electronic, 135, 225, {FullRatio, 1414, 1414}, false},
};

bool matches(const Preset &preset, const Identification &found, const Layout &layout)
{
    // The mixing type and the first two ratios are always compared. The third ratio is compared
    // only for presets that set the flag.
    return found.servo2RelativeAngle == preset.servo2RelativeAngle
            && found.servo3RelativeAngle == preset.servo3RelativeAngle
            && layout.mixingType == preset.mixingType && layout.ratios[0] == preset.ratios[0]
            && layout.ratios[1] == preset.ratios[1]
            && (!preset.comparesServo3Ratio || layout.ratios[2] == preset.ratios[2]);
}
} // namespace

const Preset *preset(int index)
{
    return index >= 0 && index < PresetCount ? &Presets[index] : nullptr;
}

int correctAngle(int angle)
{
    // Whole turns in 64 bits, so that no angle overflows on its way up.
    qint64 raised = angle;
    // Enough whole turns are added to reach zero or above. For -30 that is one turn, giving 330.
    // For -360 it is also one turn, giving 0. Positive angles are reduced by modulo only, so 725
    // gives 5.
    if (raised < 0)
        raised += (-raised + FullTurn - 1) / FullTurn * FullTurn;
    return int(raised % FullTurn);
}

Angles anglesAt(int phaseAngle, int servo2RelativeAngle, int servo3RelativeAngle)
{
    return {correctAngle(phaseAngle), correctAngle(phaseAngle + servo2RelativeAngle),
            correctAngle(phaseAngle + servo3RelativeAngle)};
}

Layout presetLayout(const Preset &preset, int phaseAngle)
{
    Layout layout;
    layout.mixingType = preset.mixingType;
    layout.angles = anglesAt(phaseAngle, preset.servo2RelativeAngle, preset.servo3RelativeAngle);
    layout.ratios = preset.ratios;
    return layout;
}

Identification identify(const Layout &layout)
{
    Identification found;
    found.phaseAngle = correctAngle(layout.angles[0]);
    // Angles relative to servo 1. For angles (30, 150, 270), the phase is 30 and the relative
    // angles are 120 and 240, which matches preset 2 if the type is electronic and the ratios are
    // 1000 and 1000.
    found.servo2RelativeAngle = correctAngle(layout.angles[1] - found.phaseAngle);
    found.servo3RelativeAngle = correctAngle(layout.angles[2] - found.phaseAngle);
    // The first matching preset wins. With no match, presetIndex stays NoPreset.
    for (int index = 0; index < PresetCount; ++index) {
        if (matches(Presets[index], found, layout)) {
            found.presetIndex = index;
            break;
        }
    }
    return found;
}

int ratioFromPercent(double percent)
{
    // The box's value is the nearest double to one decimal: 141.4 is 141.39999...
    return int(std::trunc(percent * 10.0 + (percent < 0 ? -1e-9 : 1e-9)));
}

double percentFromRatio(int ratio)
{
    // Gives the box its one-decimal percent: 1414 becomes 141.4.
    return ratio / 10.0;
}

} // namespace SwashplateMixer
