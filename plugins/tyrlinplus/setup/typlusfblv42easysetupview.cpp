#include "typlusfblv42easysetupview.h"

#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv42EasySetupView::TYPlusFBLv42EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(device, parentView, TYPlusFBLv4Layout::texts(Generation::FBLv42),
                    QLatin1String(C_DeviceDefaultImage))
{
    TYPlusFBLv4Layout::initResources();
    ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPlusPersonalizeView(device, nullptr), TYPlusFBLv4Layout::layout(Generation::FBLv42));
}

TYPlusFBLv42EasySetupView::~TYPlusFBLv42EasySetupView() = default;

void TYPlusFBLv42EasySetupView::retranslateForm()
{
    ui.retranslateUi(this);
}
