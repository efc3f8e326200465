#ifndef TESTPATHS_H
#define TESTPATHS_H

#include <QString>

// Files of the source tree and of the build tree, named relative to their roots, so that
// no compile command names a folder of the machine and a clone in another folder compiles
// the same. CTest gives the roots in ROTAVIS_SOURCE_ROOT and ROTAVIS_BUILD_ROOT; a program
// started by hand takes the first folder above its own that holds a CMakeCache.txt as the
// build root and that cache's source folder as the source root. A root that cannot be
// found stops the program.
QString sourcePath(const QString &relative);
QString buildPath(const QString &relative);

#endif // TESTPATHS_H
