/*
 * Defines the family's default picture path, registers the plug-in's resources at most once, and
 * builds the family icon from a main file and a 16-pixel file.
 */
#include "typlusresources.h"

#include <QIcon>

const char C_DeviceDefaultImage[] = ":/TYPlus/Resources/png/mid/tyrlinplus_3D.png";

// Outside any namespace, as Q_INIT_RESOURCE requires.
static bool registerResources()
{
    Q_INIT_RESOURCE(tyrlinplus);
    return true;
}

void initTYPlusResources()
{
    // A function-local static is initialised once, so registration runs only on the first call,
    // however many pages call this.
    static const bool registered = registerResources();
    Q_UNUSED(registered)
}

QIcon typlusIcon()
{
    // The resources are registered first, because both icon files live in them.
    initTYPlusResources();
    QIcon icon(QStringLiteral(":/TYPlus/Resources/png/small/zorvan.png"));
    icon.addFile(QStringLiteral(":/TYPlus/Resources/png/small/zorvan_16.png"), QSize(16, 16));
    return icon;
}
