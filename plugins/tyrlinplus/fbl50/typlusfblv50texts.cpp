/*
 * Supplies the menu and row texts that the shared FBL 5.0 page logic shows on the Tyrlin Plus
 * setup page. Each set is a static table, built on first use, whose strings are marked in the
 * setup page's context for translation.
 */
#include "typlusfblv50texts.h"

const FBLv50MenuTexts &typlusFBLv50MenuTexts()
{
    // The field order must follow FBLv50MenuTexts; the first field is the context in which the
    // strings were marked.
    static const FBLv50MenuTexts texts = {
            "TYPlusFBLv50EasySetupView",
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Move stick!"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "not used"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Measure"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Zero"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Start"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Cancel"),
    };
    return texts;
}

const FBLv50RowTexts &typlusFBLv50RowTexts()
{
    // The nested entry has its own context for the two number formats. The last caption takes
    // three number pairs: minimum, maximum and default.
    static const FBLv50RowTexts texts = {
            "TYPlusFBLv50EasySetupView",
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Value: %1 - %2 (default: %3)"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView",
                              "Value: %1 - %2 (default: %3)<br /><br />More than 333 Hz only "
                              "adjustable at 760us center pulse!"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Next"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Save"),
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Finish"),
            {"TYPlusFBLv50EasySetupView", QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "%1.%2"),
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "%1.0%2")},
            QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)"),
    };
    return texts;
}
