/*
 * Builds the setup page of a firmware 4.1 unit from the FBL 4.1 texts, default picture and layout.
 * The constructor registers the pictures, builds the form, sizes its fonts and hides the dial
 * settings label and frame. It then binds the page to a personalize view and the layout.
 * retranslateForm retranslates only the form, which leaves the hidden block hidden.
 */
#include "typlusfblv41easysetupview.h"

#include "typlusfblv41easysetupview_p.h"
#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv41EasySetupViewPrivate::TYPlusFBLv41EasySetupViewPrivate()
    : EasySetupViewPrivate(TYPlusFBLv4Layout::texts(Generation::FBLv41),
                           QLatin1String(C_DeviceDefaultImage))
{ }

TYPlusFBLv41EasySetupView::TYPlusFBLv41EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYPlusFBLv41EasySetupViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv41EasySetupView);
    TYPlusFBLv4Layout::initResources();
    d->ui.setupUi(this);
    resizeFonts();
    // The unit's dials are set on the unit; the block stays hidden, also after a language
    // change.
    d->ui.lbl_dialSettings->hide();
    d->ui.frm_dialSettings->hide();
    bindPage(new TYPlusPersonalizeView(device, nullptr),
             TYPlusFBLv4Layout::layout(Generation::FBLv41));
}

TYPlusFBLv41EasySetupView::~TYPlusFBLv41EasySetupView() = default;

void TYPlusFBLv41EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
