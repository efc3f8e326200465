/*
 * Sets up the FBL 4.1 setup page. The private part takes the 4.1 texts and the family's default
 * picture. The constructor registers resources, builds the form, sizes its fonts and then binds a
 * personalize view together with the 4.1 layout.
 */
#include "km5x1fblv4easysetupview.h"

#include "km5x1fbl4xlayout.h"
#include "km5x1fblv4easysetupview_p.h"

#include <km5x1personalizeview.h>
#include <km5x1resources.h>

using KM5x1FBL4xLayout::Generation;

KM5x1_FBL_v4_EasySetupViewPrivate::KM5x1_FBL_v4_EasySetupViewPrivate()
    : EasySetupViewPrivate(KM5x1FBL4xLayout::texts(Generation::FBLv41),
                           QLatin1String(C_DeviceDefaultImage))
{ }

KM5x1_FBL_v4_EasySetupView::KM5x1_FBL_v4_EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new KM5x1_FBL_v4_EasySetupViewPrivate, device, parentView)
{
    Q_D(KM5x1_FBL_v4_EasySetupView);
    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // The personalize view is created without a parent and handed to bindPage along with the
    // layout.
    bindPage(new KM5x1PersonalizeView(device, nullptr),
             KM5x1FBL4xLayout::layout(Generation::FBLv41));
}

KM5x1_FBL_v4_EasySetupView::~KM5x1_FBL_v4_EasySetupView() = default;

void KM5x1_FBL_v4_EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
