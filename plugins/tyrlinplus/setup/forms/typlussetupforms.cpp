#include "typlussetupforms.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must run outside any namespace.
static void initSetupFormResources()
{
    Q_INIT_RESOURCE(typlussetupforms);
}

void TYPlusSetupForms::initResources()
{
    initSetupFormResources();
}
