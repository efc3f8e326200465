#ifndef FBLV50ROWTEXTS_H
#define FBLV50ROWTEXTS_H

#include <gearratio.h>

#include <QString>

// The texts that the setting rows put on a setup page, translated in the context of the
// family's page class.
struct FBLv50RowTexts
{
    const char *context;
    const char *range;                // a spin box's range and default
    const char *rudderFrequencyRange; // the same, with the rudder frequency's limit
    const char *next;                 // an adjust button in the setup wizard
    const char *save;                 // an adjust button while its point is open
    const char *finish;               // the wizard's last step, a test point while open
    GearRatio::Formats gearRatio;     // the ratio with two decimals
    const char *gearRatioRange;       // the ratio's range and default

    QString text(const char *source) const;
};

#endif // FBLV50ROWTEXTS_H
