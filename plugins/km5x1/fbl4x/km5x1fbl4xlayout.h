#ifndef KM5X1FBL4XLAYOUT_H
#define KM5X1FBL4XLAYOUT_H

#include <easysetupview.h>

// The rows, gear ratio and enabling of the KM5x1 FBL 4.1 and 4.2 forms, which name their
// widgets alike; only the FBL 4.2 form has the soft-start box.
namespace KM5x1FBL4xLayout {
enum class Generation { FBLv41, FBLv42 };
// The page's own texts, translated in its context.
EasySetupView::Texts texts(Generation generation);
EasySetupView::Layout layout(Generation generation);
} // namespace KM5x1FBL4xLayout

#endif // KM5X1FBL4XLAYOUT_H
