#ifndef TYPLUSFBL50FORM_H
#define TYPLUSFBL50FORM_H

#include "ui_TYPlusFBLv50EasySetupWidget.h"

namespace TYPlusForms {

// Registers the pictures (:/TYPlus/Resources/png/...) and the German catalogue
// (:/tyrlinPlus/translations/tyrlinPlus_de.qm) that the static form library
// carries; a program that links it calls this once before it builds a form.
void initResources();

} // namespace TYPlusForms

#endif // TYPLUSFBL50FORM_H
