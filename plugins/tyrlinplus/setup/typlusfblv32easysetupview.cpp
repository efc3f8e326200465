/*
 * Builds the setup page of a firmware 3.2 unit from the shared FBL layout of that generation and
 * puts a notice in front of firmware from the online service. The constructor registers the
 * pictures, builds the form and sizes its fonts. Only then does it bind the page to a personalize
 * view and the FBL 3.2 layout. retranslateForm retranslates only the generated form.
 */
#include "typlusfblv32easysetupview.h"

#include "typlusfblv32easysetupview_p.h"
#include "typlusfblv4layout.h"

#include <rotavisdevicescope.h>
#include <typluspersonalizeview.h>
#include <typlusresources.h>
#include <zvdevice.h>
#include <zvdeviceprompts.h>

using TYPlusFBLv4Layout::Generation;

TYPlusFBLv32EasySetupViewPrivate::TYPlusFBLv32EasySetupViewPrivate()
    : EasySetupViewPrivate(TYPlusFBLv4Layout::texts(Generation::FBLv32),
                           QLatin1String(C_DeviceDefaultImage))
{ }

TYPlusFBLv32EasySetupView::TYPlusFBLv32EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYPlusFBLv32EasySetupViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv32EasySetupView);
    // Resources are registered before setupUi, because the form shows the family's pictures.
    TYPlusFBLv4Layout::initResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPlusPersonalizeView(device, nullptr),
             TYPlusFBLv4Layout::layout(Generation::FBLv32));
}

TYPlusFBLv32EasySetupView::~TYPlusFBLv32EasySetupView() = default;

void TYPlusFBLv32EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}

// Any firmware offered to this unit is of a later major version.
void TYPlusFBLv32EasySetupView::dknetOnlineContentReady(const DKNetDataDescriptor &descriptor,
                                                        const QByteArray &data)
{
    // Content other than firmware is returned here and is not forwarded to the base handler.
    if (descriptor.contentType() != dkn::Firmware)
        return;
    // The scope is taken before the notice so that, once the notice returns, ejected() tells
    // whether the unit went away meanwhile. The download reaches the base only if it did not.
    const RotavisDeviceScope scope(device());
    ZVDevicePrompts::instance()->tellNotice(
            this, tr("Notice"),
            tr("You're updating to a higher firmware major\nversion. Settings or parameters may "
               "change.\nPlease carefully follow the manual for this\nfirmware version and do "
               "not attempt to fly\nwithout checking the setup!"));
    if (scope.ejected())
        return;
    EasySetupView::dknetOnlineContentReady(descriptor, data);
}
