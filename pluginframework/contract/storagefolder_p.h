#ifndef STORAGEFOLDER_P_H
#define STORAGEFOLDER_P_H

#include <QString>

// The folders below the user's data location where drivers and devices keep their files.
namespace StorageFolder {

// The writable data location of the program, with "/plugin/" and the driver's name appended;
// empty when either is empty.
QString driverBase(const QString &driverName);

// Makes the folder with every missing parent; the path, or empty when that fails.
QString created(const QString &path);

// A name that stays one path element: no separators, not "." or "..". Unique identifiers
// become file and folder names only when they are.
bool isPlainName(const QString &name);

} // namespace StorageFolder

#endif // STORAGEFOLDER_P_H
