/*
 * Checks names received for the content cache and writes cache files as a whole, through a
 * temporary file.
 */
#include "dknetcachefiles_p.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace DKNetCacheFiles {

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    // The listing matches descriptor files in any letter case.
    if (name.endsWith(QLatin1String(DescriptorSuffix), Qt::CaseInsensitive))
        return false;
    // A final check rejects any name that QFileInfo would split into a directory part and a file
    // name.
    return QFileInfo(name).fileName() == name;
}

bool makeFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, so the temporary file is discarded and the old file is kept.
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace DKNetCacheFiles
