#ifndef KM5X0GEARRATIO_H
#define KM5X0GEARRATIO_H

#include <QString>

// The governor's main gear ratio of the FBL 4.0 line: one parameter holds the ratio in
// hundredths (950 is 9.50:1), chosen as a whole part from "6" to "12" and two decimals from
// "00" to "95" in steps of 5.
namespace KM5x0GearRatio {

constexpr quint16 Address = 0x1198;
constexpr int FirstWhole = 6;
constexpr int LastWhole = 12;
// The item shown for a whole part the list does not have: "8".
constexpr int FallbackWholeIndex = 2;
constexpr int Step = 5;

// The items of the two lists that show a value.
struct Shown
{
    int wholeIndex;
    int hundredthsIndex;
};
// A whole part outside the list shows "8"; decimals off the step show the item below them.
Shown shown(int value);
// The value of the lists' texts; a text that is not a whole number counts as 0.
int value(const QString &whole, const QString &hundredths);

} // namespace KM5x0GearRatio

#endif // KM5X0GEARRATIO_H
