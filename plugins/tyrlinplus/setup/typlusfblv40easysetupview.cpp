#include "typlusfblv40easysetupview.h"

#include "typlusfblv4layout.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv40EasySetupView::TYPlusFBLv40EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(device, parentView, TYPlusFBLv4Layout::texts(Generation::FBLv40),
                    QLatin1String(C_DeviceDefaultImage))
{
    TYPlusFBLv4Layout::initResources();
    ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPlusPersonalizeView(device, nullptr), TYPlusFBLv4Layout::layout(Generation::FBLv40));
}

TYPlusFBLv40EasySetupView::~TYPlusFBLv40EasySetupView() = default;

void TYPlusFBLv40EasySetupView::retranslateForm()
{
    ui.retranslateUi(this);
}
