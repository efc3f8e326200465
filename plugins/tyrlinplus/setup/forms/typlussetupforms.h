#ifndef TYPLUSSETUPFORMS_H
#define TYPLUSSETUPFORMS_H

#include "ui_TYPlusFBLv32EasySetupWidget.h"
#include "ui_TYPlusFBLv40EasySetupWidget.h"
#include "ui_TYPlusFBLv41EasySetupWidget.h"
#include "ui_TYPlusFBLv42EasySetupWidget.h"

namespace TYPlusSetupForms {

// Registers the pictures the forms show (:/TYPlus/Resources/png/...); a static
// library's resources are not registered on their own. Call it before a form is built.
void initResources();

} // namespace TYPlusSetupForms

#endif // TYPLUSSETUPFORMS_H
