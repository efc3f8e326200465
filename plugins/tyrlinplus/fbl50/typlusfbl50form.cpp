#include "typlusfbl50form.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must run outside any namespace.
static void initTyrlinPlusResources()
{
    Q_INIT_RESOURCE(tyrlinplus);
    Q_INIT_RESOURCE(tyrlinPlus_translations);
}

void TYPlusForms::initResources()
{
    initTyrlinPlusResources();
}
