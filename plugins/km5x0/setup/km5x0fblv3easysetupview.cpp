/*
 * Builds the FBL 3.1 setup page. The private part takes the 3.1 texts and default picture; the
 * constructor builds the form, then binds it with a new personalize page and the 3.1 layout, which
 * adds no governor rows and no reset commands.
 */
#include "km5x0fblv3easysetupview.h"

#include "km5x0fbllayout.h"
#include "km5x0fblv3easysetupview_p.h"

#include <km5x0personalizeview.h>
#include <km5x0resources.h>

using KM5x0FBLLayout::Generation;

KM5x0_FBL_v3_EasySetupViewPrivate::KM5x0_FBL_v3_EasySetupViewPrivate()
    : EasySetupViewPrivate(KM5x0FBLLayout::texts(Generation::FBLv31),
                           QLatin1String(C_DeviceDefaultImage))
{ }

KM5x0_FBL_v3_EasySetupView::KM5x0_FBL_v3_EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new KM5x0_FBL_v3_EasySetupViewPrivate, device, parentView)
{
    Q_D(KM5x0_FBL_v3_EasySetupView);
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // The personalize page is created without a parent and handed to bindPage with the layout.
    bindPage(new KM5x0PersonalizeView(device, nullptr),
             KM5x0FBLLayout::layout(Generation::FBLv31));
}

KM5x0_FBL_v3_EasySetupView::~KM5x0_FBL_v3_EasySetupView() = default;

// The base calls this to redo only this form's texts.
void KM5x0_FBL_v3_EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
