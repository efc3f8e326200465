#ifndef FAMILYAPPLICATIONIDENTITY_H
#define FAMILYAPPLICATIONIDENTITY_H

#include <cortexserial.h>

class TYCommandV2;

// Who a unit's application firmware says it is: one application-info request.
struct FamilyApplicationIdentity
{
    unsigned short hardwareMajor = 0;
    unsigned char hardwareMinor = 0;
    unsigned short firmwareMajor = 0;
    unsigned short firmwareMinor = 0;
    unsigned short firmwarePatch = 0;
    unsigned short dataMajor = 0;
    unsigned char dataMinor = 0;
    CortexSerial serial;
    unsigned short initCode = 0;

    // The first generation's request on the same line: its answer is shorter and has no init
    // code; a unit of a later generation fails it, as an early unit fails the later request.
    bool read(TYCommandV2 &command, bool firstGeneration = false);
    QString uniqueIdentifier() const { return serial.toString(CortexSerial::UniqueIdentifier); }
    // The firmware line major.minor on the family's hardware; the patch too when it is given.
    bool runs(unsigned short familyHardwareMajor, unsigned short major, unsigned short minor,
              int patch = -1) const;
};

#endif // FAMILYAPPLICATIONIDENTITY_H
