#ifndef TYPLUSSETUPFORMS_H
#define TYPLUSSETUPFORMS_H

#include <forms/TYPlusFBLCustomSwashMixWidget.h>
#include <forms/TYPlusFBLCustomZizezodWidget.h>
#include <forms/TYPlusFBLv32EasySetupWidget.h>
#include <forms/TYPlusFBLv40EasySetupWidget.h>
#include <forms/TYPlusFBLv41EasySetupWidget.h>
#include <forms/TYPlusFBLv42EasySetupWidget.h>

namespace TYPlusSetupForms {

// Registers the pictures the forms show (:/TYPlus/Resources/png/...); a static
// library's resources are not registered on their own. Call it before a form is built.
void initResources();

} // namespace TYPlusSetupForms

#endif // TYPLUSSETUPFORMS_H
