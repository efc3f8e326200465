#ifndef DKNETCACHEFILES_P_H
#define DKNETCACHEFILES_P_H

#include <QByteArray>
#include <QString>

// File handling shared by the content cache.
namespace DKNetCacheFiles {

// Ending of the descriptor files, one per cached item.
constexpr char DescriptorSuffix[] = ".dkndatadescriptor";

// Whether a name from the service can be joined to the cache folder: a plain
// file name that stays inside the folder and cannot replace a descriptor file.
bool isPlainFileName(const QString &name);

// Creates the folder with any missing parents.
bool makeFolder(const QString &folder);

// Replaces the file as a whole; on failure the old file stays untouched.
bool writeFile(const QString &path, const QByteArray &contents);

} // namespace DKNetCacheFiles

#endif // DKNETCACHEFILES_P_H
