#ifndef KM5X0FBLLAYOUT_H
#define KM5X0FBLLAYOUT_H

#include <easysetupview.h>

// The rows and page settings of the KM5x0 FBL 3.1 and 4.0 setup forms: 3.1 shows the menus of
// the FBL 3.x line, 4.0 adds its governor menu and the governor's parameter rows I to K.
namespace KM5x0FBLLayout {
enum class Generation { FBLv31, FBLv40 };
enum Address : quint16 {
    Governor = 0x1190,
    RpmPrescaler = 0x1194,
    SpoolUpRate = 0x11a8,
    SpoolUpRateCustom = 0x11ac,
    Bailout = 0x11b0,
    BailoutCustom = 0x11b4,
    ThrottleResponse = 0x11bc,
    ThrottleResponseCustom = 0x11c0,
};
// The page's own texts, translated in its context.
EasySetupView::Texts texts(Generation generation);
EasySetupView::Layout layout(Generation generation);
} // namespace KM5x0FBLLayout

#endif // KM5X0FBLLAYOUT_H
