/*
 * Supplies the Tyrlin Plus setup page's row texts as one static table built on first use. The
 * strings are marked in the setup page's context and translated at each call of text().
 */
#include "typlusfblv50rowtexts.h"

#include <QCoreApplication>

QString TYPlusFBLv50RowTexts::text(const char *source) const
{
    return QCoreApplication::translate(context, source);
}

const TYPlusFBLv50RowTexts &TYPlusFBLv50RowTexts::tyrlinPlus()
{
    // The field order must follow TYPlusFBLv50RowTexts. The nested entry carries its own context
    // for its two number formats, and the last caption takes three number pairs: minimum, maximum
    // and default.
    static const TYPlusFBLv50RowTexts texts = {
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
