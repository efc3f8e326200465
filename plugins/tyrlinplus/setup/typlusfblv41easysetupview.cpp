#include "typlusfblv41easysetupview.h"

#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv41EasySetupView::TYPlusFBLv41EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(device, parentView, TYPlusFBLv4Layout::texts(Generation::FBLv41),
                    QLatin1String(C_DeviceDefaultImage))
{
    TYPlusFBLv4Layout::initResources();
    ui.setupUi(this);
    resizeFonts();
    // The unit's dials are set on the unit; the block stays hidden, also after a language
    // change.
    ui.lbl_dialSettings->hide();
    ui.frm_dialSettings->hide();
    bindPage(new TYPlusPersonalizeView(device, nullptr), TYPlusFBLv4Layout::layout(Generation::FBLv41));
}

TYPlusFBLv41EasySetupView::~TYPlusFBLv41EasySetupView() = default;

void TYPlusFBLv41EasySetupView::retranslateForm()
{
    ui.retranslateUi(this);
}
