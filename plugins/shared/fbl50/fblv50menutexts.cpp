/*
 * Translates one of the page's texts in the context its family's page class names.
 */
#include "fblv50menutexts.h"

#include <QCoreApplication>

QString FBLv50MenuTexts::text(const char *source) const
{
    return QCoreApplication::translate(context, source);
}
