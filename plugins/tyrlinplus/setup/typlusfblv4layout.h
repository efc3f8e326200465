#ifndef TYPLUSFBLV4LAYOUT_H
#define TYPLUSFBLV4LAYOUT_H

#include <easysetupview.h>

// The rows, gear ratio and enabling of the Tyrlin Plus FBL 3.2 to 4.2 forms, which name
// most of their widgets alike. Only the FBL 4.2 form has the soft-start box; the FBL 3.2
// form has no governor.
namespace TYPlusFBLv4Layout {
enum class Generation { FBLv32, FBLv40, FBLv41, FBLv42 };
// The page's own texts, translated in its context.
EasySetupView::Texts texts(Generation generation);
EasySetupView::Layout layout(Generation generation);
// The family's and the forms' pictures; call before a form is built.
void initResources();
} // namespace TYPlusFBLv4Layout

#endif // TYPLUSFBLV4LAYOUT_H
