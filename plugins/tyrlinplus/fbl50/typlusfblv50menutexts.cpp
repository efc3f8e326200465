/*
 * Supplies the Tyrlin Plus setup page's menu texts as one static table built on first use. The
 * strings are marked in the setup page's context.
 */
#include "typlusfblv50menutexts.h"

#include <QCoreApplication>

QString TYPlusFBLv50MenuTexts::text(const char *source) const
{
    // Translation happens at each call, so a language change shows at the next lookup.
    return QCoreApplication::translate(context, source);
}

const TYPlusFBLv50MenuTexts &TYPlusFBLv50MenuTexts::tyrlinPlus()
{
    static const TYPlusFBLv50MenuTexts texts = {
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
