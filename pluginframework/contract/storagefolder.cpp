/*
 * Builds the folder paths below the program's writable data location for drivers, creates folders
 * with their parents, and checks that a name stays one path element.
 */
#include "storagefolder_p.h"

#include <QDir>
#include <QStandardPaths>

namespace StorageFolder {

QString driverBase(const QString &driverName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty() || driverName.isEmpty())
        return QString();
    return base + QLatin1String("/plugin/") + driverName;
}

QString created(const QString &path)
{
    return QDir().mkpath(path) ? path : QString();
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
            && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace StorageFolder
