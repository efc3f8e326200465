#ifndef GEARRATIO_H
#define GEARRATIO_H

#include <QString>

// The main gear ratio of the governor, in hundredths (950 is 9.50:1). One parameter holds
// the mode and the preset: 700-799 choose the custom ratio (keeping the preset's decimal
// digits), 800-1495 in steps of 5 are the preset itself. The preset lists are the integer
// parts 8 to 14 and the hundredths 00, 05, ..., 95.
namespace GearRatio {

constexpr int CustomModeFirst = 700;
constexpr int CustomModeLast = 799;
constexpr int PresetFirst = 800;
constexpr int PresetLast = 1495;
constexpr int PresetStep = 5;
constexpr int IntegerItems = 7;
constexpr int HundredthsItems = 20;
// The custom ratios the page writes.
constexpr int Lowest = 100;
constexpr int Highest = 1999;

enum class Mode { Unknown, Custom, Preset };

// Where a value of the mode parameter stands in the preset lists; an index is -1 where
// the value has no exact item.
struct Position
{
    Mode mode = Mode::Unknown;
    int integerIndex = -1;
    int hundredthsIndex = -1;
};
Position position(int value);

// -1 where an index names no item.
int presetValue(int integerIndex, int hundredthsIndex);
int customModeValue(int hundredthsIndex);

// The ratio as "integer.hundredths"; the two formats are translated in the page's context.
struct Formats
{
    const char *context;
    const char *twoDigits;   // "%1.%2"
    const char *leadingZero; // "%1.0%2"
};
QString text(int hundredths, const Formats &formats);
// The hundredths of a ratio as two digits ("05").
QString hundredthsText(int hundredths);
// The custom ratio's range as a line edit's tool tip, kept on one line: the format ("Value:
// %1.%2 - %3.%4 (default: %5.%6)") translated in the context, with each ratio split.
QString rangeToolTip(const char *context, const char *format, int minimum, int maximum,
                     int defaultValue);

// A typed ratio ("9.5" is 950, "9.05" is 905, "12." is 1200), limited to Lowest-Highest.
// False for a text without digits or not of the form digits, point, digits. Where the whole
// part is required, a text without digits before the point (".5") is no ratio either.
enum class WholePart { Optional, Required };
bool parse(const QString &text, int *hundredths, WholePart wholePart = WholePart::Optional);

} // namespace GearRatio

#endif // GEARRATIO_H
