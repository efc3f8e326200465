#ifndef FBLV50VALUES_H
#define FBLV50VALUES_H

#include <QtGlobal>

// How FBL 5.0 parameters hold the numbers the setup pages show.
namespace FBLv50Values {

// Pitches, tilts, swash ratios and tilt offsets count tenths of the number shown. A stored
// value between two tenths shows truncated toward zero, as the unit's own display does.
constexpr qint32 fromTenths(qint32 stored)
{
    return stored / 10;
}
constexpr qint32 toTenths(qint32 shown)
{
    return shown * 10;
}

// The AttitudeControl feature switches of a bank (AttitudeFeatures, 10402 and its twins).
struct AttitudeFeatures
{
    enum Bit : qint32 { LevelBeforeTurn = 0x04, CyclicDisabled = 0x10, CollectiveLock = 0x20 };

    bool levelBeforeTurn = false;
    bool cyclicDisabled = false;
    bool collectiveLock = false;

    static constexpr AttitudeFeatures fromValue(qint32 value)
    {
        return {(value & LevelBeforeTurn) != 0, (value & CyclicDisabled) != 0,
                (value & CollectiveLock) != 0};
    }
    // The three switches' bits and no other: bits the unit reports beside them are dropped.
    constexpr qint32 value() const
    {
        return (levelBeforeTurn ? LevelBeforeTurn : 0) | (cyclicDisabled ? CyclicDisabled : 0)
                | (collectiveLock ? CollectiveLock : 0);
    }
};

// FunctionSkipped (2500) with bank switching switched over; the other functions keep theirs.
constexpr qint32 bankSwitchingToggled(qint32 functionSkipped)
{
    return functionSkipped ^ 0x04;
}

} // namespace FBLv50Values

#endif // FBLV50VALUES_H
