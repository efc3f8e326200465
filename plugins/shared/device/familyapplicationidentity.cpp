/*
 * Reads a unit's application info in either the first-generation or the later form. It then checks
 * that info against a family's hardware and a firmware line.
 */
#include "familyapplicationidentity.h"

#include <tycommandv2.h>

bool FamilyApplicationIdentity::read(TYCommandV2 &command, bool firstGeneration)
{
    if (firstGeneration) {
        // The base-class reference reaches the shorter first-generation request, whose answer
        // carries no init code, so initCode is zeroed.
        TYCommand &early = command;
        initCode = 0;
        return early.getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor,
                                        firmwarePatch, dataMajor, dataMinor, serial);
    }
    return command.getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor,
                                      firmwarePatch, dataMajor, dataMinor, serial, initCode);
}

bool FamilyApplicationIdentity::runs(unsigned short familyHardwareMajor, unsigned short major,
                                     unsigned short minor, int patch) const
{
    // A negative patch matches any patch, so runs(4, 2, 1) accepts firmware 2.1.x on hardware
    // major 4.
    return hardwareMajor == familyHardwareMajor && firmwareMajor == major && firmwareMinor == minor
            && (patch < 0 || firmwarePatch == patch);
}
