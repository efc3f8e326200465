/*
 * Registers the plug-in's compiled resources once and gives out the family icon from them.
 */
#include "km5x0resources.h"

#include <QIcon>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static bool registerResources()
{
    Q_INIT_RESOURCE(km5x0);
    return true;
}

void initKM5x0Resources()
{
    // The function-local static runs registerResources only on the first call.
    static const bool registered = registerResources();
    Q_UNUSED(registered)
}

QIcon km5x0Icon()
{
    initKM5x0Resources();
    return QIcon(QStringLiteral(":/KM5x0/Resources/png/small/harlok.png"));
}
