#ifndef FBLV50MENUTEXTS_H
#define FBLV50MENUTEXTS_H

#include <QString>

// The texts that the menu following and the receiver teach-in put on a setup page,
// translated in the context of the family's page class.
struct FBLv50MenuTexts
{
    const char *context;
    const char *moveStick;    // a teach-in point waits for its stick
    const char *notUsed;      // a skipped channel
    const char *measure;      // the cyclic-throw button before the unit measures
    const char *zero;         // the cyclic-throw button while it measures
    const char *wizardStart;  // the wizard button while the wizard is off
    const char *wizardCancel; // the wizard button while the wizard runs

    QString text(const char *source) const;
};

#endif // FBLV50MENUTEXTS_H
