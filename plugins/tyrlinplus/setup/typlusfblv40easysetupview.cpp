/*
 * Builds the setup page of a firmware 4.0 unit. The private part takes the FBL 4.0 texts and
 * default picture. The constructor registers the pictures, builds the form and sizes its fonts,
 * then binds the page to a personalize view and the FBL 4.0 layout. retranslateForm retranslates
 * only the form.
 */
#include "typlusfblv40easysetupview.h"

#include "typlusfblv40easysetupview_p.h"
#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv40EasySetupViewPrivate::TYPlusFBLv40EasySetupViewPrivate()
    : EasySetupViewPrivate(TYPlusFBLv4Layout::texts(Generation::FBLv40),
                           QLatin1String(C_DeviceDefaultImage))
{ }

TYPlusFBLv40EasySetupView::TYPlusFBLv40EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYPlusFBLv40EasySetupViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv40EasySetupView);
    TYPlusFBLv4Layout::initResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPlusPersonalizeView(device, nullptr),
             TYPlusFBLv4Layout::layout(Generation::FBLv40));
}

TYPlusFBLv40EasySetupView::~TYPlusFBLv40EasySetupView() = default;

void TYPlusFBLv40EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
