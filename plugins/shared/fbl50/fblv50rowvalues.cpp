/*
 * Converts the cyclic directions option to and from the two sensor directions, each option bit
 * mapping to -1 or 1.
 */
#include "fblv50rowvalues.h"

namespace FBLv50RowValues {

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
    // For aileron 1 and elevator -1, the sum 0 + 1 gives option 1.
    return (elevator + 1) + (aileron + 1) / 2;
}

} // namespace FBLv50RowValues
