#ifndef TAILFRAMERATE_H
#define TAILFRAMERATE_H

#include <QtGlobal>

class ZVData;

// Where a family's FBL 3.2-4.x parameter set keeps the tail servo's frame rate and centre
// pulse: each a choice and the custom value that choice 0 selects.
struct TailServoIds
{
    quint16 frameRate;
    quint16 frameRateCustomValue;
    quint16 centerPulse;
    quint16 centerPulseCustomValue;
};

// Lowers a tail frame rate above 1000000 / (centre pulse + 1000 us): a fixed rate to 50 Hz, a
// custom rate to that limit. True when it changed a value; for a data set's solveConstrains().
bool holdTailFrameRate(ZVData &data, const TailServoIds &ids);

#endif // TAILFRAMERATE_H
