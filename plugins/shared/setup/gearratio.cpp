/*
 * Converts between the governor's gear ratio parameters and what the page shows. position maps a
 * value of the mode parameter to indices in the two preset lists. presetValue and customModeValue
 * undo that mapping for values on the 5-step grid. text and parse carry a custom ratio in
 * hundredths to and from the line edit.
 */
#include "gearratio.h"

#include <QCoreApplication>
#include <QStringList>

namespace GearRatio {

// For example, 1235 is a preset on the step: integer index 12 - 8 = 4, hundredths index 35 / 5 =
// 7. 1237 is a preset off the step, so both indices stay -1. 750 is custom with hundredths index
// 10 and integer index -1. 1496-1499 and anything below 700 are Unknown.
Position position(int value)
{
    Position shown;
    const bool onStep = value % PresetStep == 0;
    if (value >= CustomModeFirst && value <= CustomModeLast) {
        shown.mode = Mode::Custom;
    } else if (value >= PresetFirst && value <= PresetLast) {
        shown.mode = Mode::Preset;
        if (onStep)
            shown.integerIndex = value / 100 - PresetFirst / 100;
    } else {
        return shown;
    }
    if (onStep)
        shown.hundredthsIndex = value % 100 / PresetStep;
    return shown;
}

int presetValue(int integerIndex, int hundredthsIndex)
{
    if (integerIndex < 0 || integerIndex >= IntegerItems || hundredthsIndex < 0
        || hundredthsIndex >= HundredthsItems)
        return -1;
    // The inverse of position: indices 4 and 7 give 800 + 400 + 35 = 1235.
    return PresetFirst + 100 * integerIndex + PresetStep * hundredthsIndex;
}

int customModeValue(int hundredthsIndex)
{
    if (hundredthsIndex < 0 || hundredthsIndex >= HundredthsItems)
        return -1;
    // Index 10 gives 750; the integer part has no effect in custom mode.
    return CustomModeFirst + PresetStep * hundredthsIndex;
}

QString text(int hundredths, const Formats &formats)
{
    // 905 has fraction 5 and takes the leading-zero format, giving "09.05". 950 has fraction 50
    // and gives "09.50".
    const int fraction = hundredths % 100;
    const char *format = fraction > 9 ? formats.twoDigits : formats.leadingZero;
    // Two integer digits: the fields' input mask "00.00" would show "9.50" as "9 .50".
    return QCoreApplication::translate(formats.context, format)
            .arg(hundredths / 100, 2, 10, QLatin1Char('0'))
            .arg(fraction);
}

QString hundredthsText(int hundredths)
{
    return QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString rangeToolTip(const char *context, const char *format, int minimum, int maximum,
                     int defaultValue)
{
    return QStringLiteral("<p style='white-space:pre'>")
            + QCoreApplication::translate(context, format)
                      .arg(minimum / 100)
                      .arg(hundredthsText(minimum))
                      .arg(maximum / 100)
                      .arg(hundredthsText(maximum))
                      .arg(defaultValue / 100)
                      .arg(hundredthsText(defaultValue))
            + QStringLiteral("</p>");
}

namespace {
// An empty part counts as digits. That lets "12." and ".5" through here; the empty cases are
// checked by the caller.
bool isDigits(const QString &part)
{
    for (const QChar c : part) {
        if (!c.isDigit())
            return false;
    }
    return true;
}
} // namespace

bool parse(const QString &text, int *hundredths, WholePart wholePart)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // "." and "9.5.1" are refused here, as are any signs or spaces.
    if (parts.size() != 2 || (parts.at(0).isEmpty() && parts.at(1).isEmpty())
        || !isDigits(parts.at(0)) || !isDigits(parts.at(1)))
        return false;
    if (wholePart == WholePart::Required && parts.at(0).isEmpty())
        return false;
    const int integer = parts.at(0).toInt();
    const QString &decimals = parts.at(1);
    const int fraction = decimals.toInt();
    // A single decimal digit counts as tenths: "9.5" becomes 900 + 50 = 950, while "9.05" starts
    // with 0 and gives 905. "12." has empty decimals, which toInt reads as 0, so it gives 1200.
    // "25.00" is clamped to 1999.
    const int scaled
            = fraction > 9 || decimals.startsWith(QLatin1Char('0')) ? fraction : 10 * fraction;
    *hundredths = qBound(Lowest, 100 * integer + scaled, Highest);
    return true;
}

} // namespace GearRatio
