/*
 * Registers the plug-in's resources at most once, since the static initializer runs only on the
 * first call; the icon function registers them before loading its picture.
 */
#include "km5x1resources.h"

#include <QIcon>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static bool registerResources()
{
    Q_INIT_RESOURCE(km5x1);
    return true;
}

void initKM5x1Resources()
{
    static const bool registered = registerResources();
    Q_UNUSED(registered)
}

QIcon km5x1Icon()
{
    initKM5x1Resources();
    return QIcon(QStringLiteral(":/KM5x1/Resources/png/small/harlok.png"));
}
