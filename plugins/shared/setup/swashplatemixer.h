#ifndef SWASHPLATEMIXER_H
#define SWASHPLATEMIXER_H

#include <QtGlobal>

#include <array>

// The custom swash-plate mixer as values: the mixing type, the angle of each of the three
// servos around the plate (degrees) and their throw ratios (tenths of a percent), and the
// presets laid out around a phase angle, the angle of servo 1.
namespace SwashplateMixer {

enum MixingType { Mechanical = 4, Electronic = 7 };
enum { ServoCount = 3, PresetCount = 5, NoPreset = -1 };

using Angles = std::array<int, ServoCount>;
using Ratios = std::array<int, ServoCount>;

struct Layout
{
    int mixingType = 0;
    Angles angles{};
    Ratios ratios{};
};

struct Preset
{
    int mixingType;
    // The angles of servos 2 and 3 relative to servo 1.
    int servo2RelativeAngle;
    int servo3RelativeAngle;
    Ratios ratios;
    // Only the mechanical preset, with no third servo, compares servo 3's ratio.
    bool comparesServo3Ratio;
};

// The presets in the order the preset list shows them; an index outside 0 to 4 is none.
const Preset *preset(int index);

// The angle reduced to 0 to 359, negative angles by whole turns first.
int correctAngle(int angle);

// Servo 1 at the phase, servos 2 and 3 at their relative angles from it.
Angles anglesAt(int phaseAngle, int servo2RelativeAngle, int servo3RelativeAngle);
Layout presetLayout(const Preset &preset, int phaseAngle);

// What a layout read from the unit is: its phase, the relative angles and the preset
// whose values it holds, or NoPreset.
struct Identification
{
    int phaseAngle = 0;
    int servo2RelativeAngle = 0;
    int servo3RelativeAngle = 0;
    int presetIndex = NoPreset;
};
Identification identify(const Layout &layout);

// A ratio spin box's percent with one decimal, as the unit's tenths (truncated).
int ratioFromPercent(double percent);
double percentFromRatio(int ratio);

} // namespace SwashplateMixer

#endif // SWASHPLATEMIXER_H
