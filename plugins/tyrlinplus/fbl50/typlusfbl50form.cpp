/*
 * Forwards to the plug-in's resource registration so the form's pictures can load.
 */
#include "typlusfbl50form.h"

#include <typlusresources.h>

void TYPlusForms::initResources()
{
    initTYPlusResources();
}
