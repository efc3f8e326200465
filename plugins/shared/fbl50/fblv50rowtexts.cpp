/*
 * Translates a row text in the context the struct names.
 */
#include "fblv50rowtexts.h"

#include <QCoreApplication>

QString FBLv50RowTexts::text(const char *source) const
{
    return QCoreApplication::translate(context, source);
}
