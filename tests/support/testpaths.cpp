/*
 * Each root is resolved once and cached in a function-local static, from its variable or else by a
 * search. The source root's search reads the build root's cache, so it resolves the build root
 * first. sourcePath and buildPath join root and relative name with a slash and do not normalise
 * the result.
 */
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char CacheFileName[] = "CMakeCache.txt";

// The root that variable names, or else the one that found gives.
QString root(const char *variable, QString (*found)())
{
    // An unset variable and one set to an empty value both fall back to the search.
    const QString given = QFile::decodeName(qgetenv(variable));
    if (given.isEmpty())
        return found();
    if (!QFileInfo(given).isDir())
        qFatal("%s names %s, which is not a folder", variable, qPrintable(given));
    return given;
}

QString buildRootAboveProgram()
{
    if (!QCoreApplication::instance())
        qFatal("ROTAVIS_BUILD_ROOT is not set, and without the application object the build "
               "tree cannot be found above the program");
    // Starts at the executable's own folder, so a cache beside the program counts, and climbs
    // until cdUp fails at the file-system root.
    QDir folder(QCoreApplication::applicationDirPath());
    do {
        if (folder.exists(QLatin1String(CacheFileName)))
            return folder.absolutePath();
    } while (folder.cdUp());
    qFatal("ROTAVIS_BUILD_ROOT is not set, and no folder above %s holds a %s",
           qPrintable(QCoreApplication::applicationDirPath()), CacheFileName);
    return {};
}

QString buildRoot()
{
    static const QString folder = root("ROTAVIS_BUILD_ROOT", buildRootAboveProgram);
    return folder;
}

QString sourceRootOfBuild()
{
    const QString cachePath = QDir(buildRoot()).filePath(QLatin1String(CacheFileName));
    QFile cache(cachePath);
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("ROTAVIS_SOURCE_ROOT is not set, and %s cannot be read: %s", qPrintable(cachePath),
               qPrintable(cache.errorString()));
    const QString key = QStringLiteral("CMAKE_HOME_DIRECTORY:");
    QTextStream lines(&cache);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        // value > 0 skips lines without '='. For a line "CMAKE_HOME_DIRECTORY:INTERNAL=/src",
        // everything after the first '=' gives "/src".
        const int value = line.indexOf(QLatin1Char('='));
        if (line.startsWith(key) && value > 0)
            return line.mid(value + 1);
    }
    qFatal("ROTAVIS_SOURCE_ROOT is not set, and %s names no source folder", qPrintable(cachePath));
    return {};
}

QString sourceRoot()
{
    static const QString folder = root("ROTAVIS_SOURCE_ROOT", sourceRootOfBuild);
    return folder;
}

} // namespace

QString sourcePath(const QString &relative)
{
    return sourceRoot() + QLatin1Char('/') + relative;
}

QString buildPath(const QString &relative)
{
    return buildRoot() + QLatin1Char('/') + relative;
}
