#include "tailframerate.h"

#include <zvdata.h>

namespace {

enum FrameRateChoice { CustomFrameRate = 0, FrameRate50Hz = 1 };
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
    case CustomFrameRate:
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

bool holdTailFrameRate(ZVData &data, const TailServoIds &ids)
{
    const auto current = [&data](quint16 id) {
        return data.entryById(id).value(ZVDataEntry::CurrentValue);
    };
    const int frameRateChoice = current(ids.frameRate);
    // Wide enough for any custom value the unit reports.
    const qint64 longestPulse
            = centerPulse(current(ids.centerPulse), current(ids.centerPulseCustomValue))
            + PulseSpan;
    // A custom centre pulse of -1000 us or less leaves no pulse to hold the rate to.
    if (longestPulse <= 0)
        return false;
    const int limit = int(MicrosecondsPerSecond / longestPulse);
    if (frameRate(frameRateChoice, current(ids.frameRateCustomValue)) <= limit)
        return false;

    // Each correction ends where the rule holds or can do no more (a limit below 50 Hz), so
    // the nested pass that setValue() runs answers false.
    if (frameRateChoice == CustomFrameRate)
        return data.setValue(ids.frameRateCustomValue, limit);
    if (frameRateChoice == FrameRate50Hz)
        return false;
    return data.setValue(ids.frameRate, FrameRate50Hz);
}
