#include "km5x0gearratio.h"

namespace KM5x0GearRatio {

Shown shown(int value)
{
    const int whole = value / 100;
    const int wholeIndex = whole >= FirstWhole && whole <= LastWhole ? whole - FirstWhole
                                                                     : FallbackWholeIndex;
    return {wholeIndex, value % 100 / Step};
}

int value(const QString &whole, const QString &hundredths)
{
    // toInt() gives 0 for a text that is no number.
    return 100 * whole.toInt() + hundredths.toInt();
}

} // namespace KM5x0GearRatio
