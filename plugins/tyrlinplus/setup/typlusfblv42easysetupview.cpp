/*
 * Builds the setup page of a firmware 4.2 unit. The private part takes the FBL 4.2 texts and
 * default picture. The constructor registers the pictures, builds the form and sizes its fonts,
 * then binds the page to a personalize view and the FBL 4.2 layout. retranslateForm retranslates
 * only the form.
 */
#include "typlusfblv42easysetupview.h"

#include "typlusfblv42easysetupview_p.h"
#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv42EasySetupViewPrivate::TYPlusFBLv42EasySetupViewPrivate()
    : EasySetupViewPrivate(TYPlusFBLv4Layout::texts(Generation::FBLv42),
                           QLatin1String(C_DeviceDefaultImage))
{ }

TYPlusFBLv42EasySetupView::TYPlusFBLv42EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYPlusFBLv42EasySetupViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv42EasySetupView);
    TYPlusFBLv4Layout::initResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPlusPersonalizeView(device, nullptr),
             TYPlusFBLv4Layout::layout(Generation::FBLv42));
}

TYPlusFBLv42EasySetupView::~TYPlusFBLv42EasySetupView() = default;

void TYPlusFBLv42EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
