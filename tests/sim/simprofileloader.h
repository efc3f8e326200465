#ifndef SIMPROFILELOADER_H
#define SIMPROFILELOADER_H

#include "simprofile.h"

#include <QStringList>

// Reads device kinds from the JSON profiles built into the simulator.
class SimProfileLoader
{
public:
    static QStringList kinds();
    // An invalid profile, and the reason in error, for an unknown or broken kind.
    static SimProfile load(const QString &kind, QString *error = nullptr);
    static SimProfile fromJson(const QString &kind, const QByteArray &json,
                               QString *error = nullptr);
};

#endif // SIMPROFILELOADER_H
