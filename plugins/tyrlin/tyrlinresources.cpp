/*
 * Registers the plug-in's resources once per process, on the first call, through a function-local
 * static. tyrlinIcon registers them before it loads the icon.
 */
#include "tyrlinresources.h"

#include <QIcon>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static bool registerResources()
{
    Q_INIT_RESOURCE(tyrlin);
    return true;
}

void initTyrlinResources()
{
    static const bool registered = registerResources();
    Q_UNUSED(registered)
}

QIcon tyrlinIcon()
{
    initTyrlinResources();
    return QIcon(QStringLiteral(":/Tyrlin/Resources/png/small/zorvan.png"));
}
