#ifndef FAMILYLOADINGTEXTS_H
#define FAMILYLOADINGTEXTS_H

#include <QCoreApplication>
#include <QString>

// The progress panel's texts while a device reads its parameters for the first time,
// translated in the context of the family's device class.
struct FamilyLoadingTexts
{
    const char *context;
    const char *header;
    const char *task;
    const char *description;

    QString text(const char *source) const { return QCoreApplication::translate(context, source); }
};

#endif // FAMILYLOADINGTEXTS_H
