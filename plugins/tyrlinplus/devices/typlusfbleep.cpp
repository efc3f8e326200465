/*
 * Binds the FBL 3.2-4.2 parameter set to the fourth command set and its name table, and clamps the
 * tail frame rate.
 */
#include "typlusfbleep.h"

#include "typlusfbleepdescriptor.h"

#include <tailframerate.h>

namespace {

constexpr TailServoIds TailServo{146, 147, 148, 149};

} // namespace

TYPlusFBLEEP::TYPlusFBLEEP(ZVDevice *device)
    : ZVData(device, CommandV4, TYPlusFBLEEPDescriptor::instance())
{ }

bool TYPlusFBLEEP::solveConstrains()
{
    return holdTailFrameRate(*this, TailServo);
}
