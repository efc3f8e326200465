#ifndef EEPROMSETUPROWS_H
#define EEPROMSETUPROWS_H

#include "setuprows.h"

// The setup and parameter menus of the units whose parameters are addressed by their EEPROM
// byte address (the FBL 3.x line): option rows, custom values and the points set on the unit.
// A family adds the rows of its later firmware.
namespace EepromSetupRows {

enum Address : quint16 {
    SwashFrequency = 0x1000,
    SwashFrequencyCustom = 0x1004,
    ServoDirection1 = 0x1010,
    ServoDirection2 = 0x1011,
    ServoDirection3 = 0x1012,
    SwashMixer = 0x1040,
    TailFrequency = 0x1058,
    TailFrequencyCustom = 0x105c,
    TailPulse = 0x1060,
    TailPulseCustom = 0x1064,
    Mounting = 0x107c,
    SensorDirectionSecond = 0x1080,
    SensorDirectionFirst = 0x1084,
    TailSensorDirection = 0x1088,
    PirouetteDirection = 0x108c,
    CyclicDeadband = 0x1098,
    CyclicDeadbandCustom = 0x109c,
    TailDeadband = 0x10a0,
    TailDeadbandCustom = 0x10a4,
    PitchingUp = 0x110c,
    PitchingUpCustom = 0x1110,
    PitchBoost = 0x111e,
    PitchBoostCustom = 0x111f,
    CyclicResponse = 0x1125,
    CyclicResponseCustom = 0x1126,
    ControlBehaviour = 0x1128,
    HeadingLockGain = 0x1154,
    HeadingLockGainCustom = 0x1158,
    TorquePrecompensation = 0x1170,
};

// The rows both menus of the FBL 3.x forms show.
SetupRows::Table table();

} // namespace EepromSetupRows

#endif // EEPROMSETUPROWS_H
