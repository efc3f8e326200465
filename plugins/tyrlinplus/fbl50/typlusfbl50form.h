#ifndef TYPLUSFBL50FORM_H
#define TYPLUSFBL50FORM_H

#include <forms/TYPlusFBLv50EasySetupWidget.h>

namespace TYPlusForms {

// Registers the plug-in's pictures (:/TYPlus/Resources/png/...) that the form
// shows; a program that links it calls this once before it builds a form.
void initResources();

} // namespace TYPlusForms

#endif // TYPLUSFBL50FORM_H
