/*
 * Forwards to the shared Tyrlin Plus resource registration.
 */
#include "typlussetupforms.h"

#include <typlusresources.h>

void TYPlusSetupForms::initResources()
{
    initTYPlusResources();
}
