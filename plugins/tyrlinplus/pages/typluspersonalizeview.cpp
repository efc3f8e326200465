#include "typluspersonalizeview.h"

#include "typlusresources.h"

namespace {
PersonalizeView::Family family()
{
    return {"TYPlusPersonalizeView",
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView", "Select custom device image"),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView", "Custom device image"),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView",
                              "The picture file is too large. Please choose a file of at most "
                              "%1 MiB."),
            QT_TRANSLATE_NOOP("TYPlusPersonalizeView",
                              "The file is not a picture. Please choose a picture file."),
            QString::fromLatin1(C_DeviceDefaultImage)};
}
} // namespace

TYPlusPersonalizeView::TYPlusPersonalizeView(ZVDevice *device, ZVDeviceView *parentView)
    : PersonalizeView(device, parentView, family())
{
    initTYPlusResources();
    ui.setupUi(this);
    resizeFonts();
    bindWidgets({ui.lblDeviceImage, ui.edtDeviceName, ui.lblDeviceImageTyrlin,
                 ui.lblDeviceImageCustom, ui.btnGrpDeviceImage, ui.rbCustomImage});
}

void TYPlusPersonalizeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    PersonalizeView::changeEvent(event);
}
