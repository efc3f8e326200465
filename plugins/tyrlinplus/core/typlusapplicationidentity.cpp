/*
 * Reads a unit's application info into the identity's fields and tests it against a firmware line.
 */
#include "typlusapplicationidentity.h"

#include <tycommandv2.h>

bool TYPlusApplicationIdentity::read(TYCommandV2 &command)
{
    return command.getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor,
                                      firmwarePatch, dataMajor, dataMinor, serial, initCode);
}

bool TYPlusApplicationIdentity::runs(unsigned short major, unsigned short minor, int patch) const
{
    // For example, runs(4, 1, -1) accepts 4.1.x for any x, while runs(3, 2, 0) accepts only 3.2.0;
    // both also need hardware major TYPlusHardwareMajor.
    return hardwareMajor == TYPlusHardwareMajor && firmwareMajor == major && firmwareMinor == minor
            && (patch < 0 || firmwarePatch == patch);
}
