/*
 * Provides the text tables and the menu policy that the shared FBL 5.0 page logic uses on the
 * KM5x1 setup page. Both text tables are function-local statics, built on the first call and
 * returned by reference, so callers may keep that reference. The policy is built anew on each call
 * and returned by value, so a caller may change its copy without affecting others.
 */
#include "km5x1fblv50texts.h"

const FBLv50MenuTexts &km5x1FBLv50MenuTexts()
{
    // Positional aggregate: the context, then the menu captions in the order the FBLv50MenuTexts
    // fields are declared.
    static const FBLv50MenuTexts texts = {
            "KM5x1FBLv50EasySetupView",
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Move stick!"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "not used"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Measure"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Zero"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Start"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Cancel"),
    };
    return texts;
}

const FBLv50RowTexts &km5x1FBLv50RowTexts()
{
    // The context, two range texts, three button captions, a pair of number formats with its own
    // context, and a decimal range text with six placeholders. The second format pads the
    // fraction, so 1 and 5 read 1.05 rather than 1.5.
    static const FBLv50RowTexts texts = {
            "KM5x1FBLv50EasySetupView",
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Value: %1 - %2 (default: %3)"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView",
                              "Value: %1 - %2 (default: %3)<br /><br />More than 333 Hz only "
                              "adjustable at 760us center pulse!"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Next"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Save"),
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Finish"),
            {"KM5x1FBLv50EasySetupView", QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "%1.%2"),
             QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "%1.0%2")},
            QT_TRANSLATE_NOOP("KM5x1FBLv50EasySetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)"),
    };
    return texts;
}

FBLv50MenuPolicy km5x1FBLv50MenuPolicy()
{
    // Each flag that the header describes is set explicitly below.
    FBLv50MenuPolicy policy;
    policy.receiverMenu = FBLv50MenuPolicy::FunctionAssignment;
    policy.shortPacketsReadZero = true;
    policy.measureCaptionFollowsStatus = false;
    policy.governorNeedsFeature = true;
    policy.wizardExitsAfterTailLimits = true;
    policy.negativeAttitudeModeAboveAngular = false;
    policy.attitudePitchFollowsMode = false;
    policy.torqueDirectionOnEveryBankPreset = true;
    policy.bankSwitchWaitsForUnit = false;
    return policy;
}
