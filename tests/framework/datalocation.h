#ifndef DATALOCATION_H
#define DATALOCATION_H

#include <QDir>
#include <QStandardPaths>

// Switches the standard locations to their test folders and empties the data location, so that
// a test starts without stored settings. Empty when there is no data location.
inline QString freshDataLocation()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty() || !QDir(location).removeRecursively())
        return QString();
    return location;
}

#endif // DATALOCATION_H
