#include "typlusfblv50rowvalues.h"

#include <cmath>

namespace TYPlusFBLv50RowValues {

namespace {
int direction(bool inverted)
{
    return inverted ? 1 : -1;
}

bool isDirection(int value)
{
    return value == -1 || value == 1;
}
} // namespace

CyclicDirections cyclicDirections(int option)
{
    return {direction(option % 2), direction(option / 2 % 2)};
}

int cyclicDirectionsOption(int aileron, int elevator)
{
    if (!isDirection(aileron) || !isDirection(elevator))
        return -1;
    return (elevator + 1) + (aileron + 1) / 2;
}

double fromTenths(int value)
{
    return value / 10.0;
}

int toTenths(double shown)
{
    // A spin box's 33.3 is a binary fraction a hair below; the tenth it shows is meant.
    constexpr double representationError = 1e-6;
    const double tenths = shown * 10;
    return int(std::trunc(tenths + (tenths < 0 ? -representationError : representationError)));
}

} // namespace TYPlusFBLv50RowValues
