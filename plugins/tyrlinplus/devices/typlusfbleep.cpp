#include "typlusfbleep.h"

#include "typlusfbleepdescriptor.h"

namespace {

enum TailServoId : quint16 {
    FrequencyId = 146,
    FrequencyCustomValue = 147,
    CenterPulseLengthId = 148,
    CenterPulseLengthCustomValue = 149
};

enum FrequencyChoice { CustomFrequency = 0, Frequency50Hz = 1 };
enum CenterPulseChoice { CustomCenterPulse = 0 };

constexpr int MicrosecondsPerSecond = 1000000;
// The longest pulse lies this far above the centre pulse.
constexpr int PulseSpan = 1000;

qint64 centerPulse(int choice, int customValue)
{
    switch (choice) {
    case CustomCenterPulse:
        return customValue;
    case 1:
        return 960;
    case 2:
        return 760;
    default:
        return 1520;
    }
}

int frameRate(int choice, int customValue)
{
    switch (choice) {
    case CustomFrequency:
        return customValue;
    case 2:
        return 165;
    case 3:
        return 270;
    case 4:
        return 333;
    case 5:
        return 560;
    default:
        return 50;
    }
}

} // namespace

TYPlusFBLEEP::TYPlusFBLEEP(ZVDevice *device)
    : ZVData(device, CommandV4, TYPlusFBLEEPDescriptor::instance())
{ }

bool TYPlusFBLEEP::solveConstrains()
{
    const auto current = [this](quint16 id) {
        return entryById(id).value(ZVDataEntry::CurrentValue);
    };
    const int frequencyChoice = current(FrequencyId);
    // Wide enough for any custom value the unit reports.
    const qint64 longestPulse
            = centerPulse(current(CenterPulseLengthId), current(CenterPulseLengthCustomValue))
            + PulseSpan;
    // A custom centre pulse of -1000 us or less leaves no pulse to hold the rate to.
    if (longestPulse <= 0)
        return false;
    const int limit = int(MicrosecondsPerSecond / longestPulse);
    if (frameRate(frequencyChoice, current(FrequencyCustomValue)) <= limit)
        return false;

    // Each correction ends where the rule holds or can do no more (a limit below 50 Hz), so
    // the nested pass that setValue() runs answers false.
    if (frequencyChoice == CustomFrequency)
        return setValue(FrequencyCustomValue, limit);
    if (frequencyChoice == Frequency50Hz)
        return false;
    return setValue(FrequencyId, Frequency50Hz);
}
