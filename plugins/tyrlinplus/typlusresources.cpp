#include "typlusresources.h"

#include <QtGlobal>

const char C_DeviceDefaultImage[] = ":/TYPlus/Resources/png/mid/tyrlinplus_3D.png";

// Outside any namespace, as Q_INIT_RESOURCE requires.
static bool registerResources()
{
    Q_INIT_RESOURCE(tyrlinplus);
    return true;
}

void initTYPlusResources()
{
    static const bool registered = registerResources();
    Q_UNUSED(registered)
}
