#ifndef LOADEDDRIVER_H
#define LOADEDDRIVER_H

#include "testpaths.h"

#include <loadedplugin.h>

// The Tyrlin Plus plug-in of this build, loaded as the host loads it.
class LoadedDriver : public LoadedPlugin
{
public:
    LoadedDriver()
        : LoadedPlugin(buildPath(QStringLiteral(TYPLUS_PLUGIN)))
    { }
};

#endif // LOADEDDRIVER_H
