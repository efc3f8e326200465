#ifndef TYPLUSPERSONALIZEVIEW_H
#define TYPLUSPERSONALIZEVIEW_H

#include <forms/TYPlusPersonalizeWidget.h>

#include <personalizeview.h>

// The Tyrlin Plus unit's name and picture; the setup pages show it over the device's page.
class TYPlusPersonalizeView : public PersonalizeView
{
    Q_OBJECT

public:
    TYPlusPersonalizeView(ZVDevice *device, ZVDeviceView *parentView);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_TYPlusPersonalizeWidget ui;
};

#endif // TYPLUSPERSONALIZEVIEW_H
