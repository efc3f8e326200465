#ifndef TYPLUSCOMPATIBILITYVIEW_H
#define TYPLUSCOMPATIBILITYVIEW_H

#include <forms/TYPlusCompatibilityWidget.h>

#include <deviceidentityview.h>

// The only page of a Tyrlin Plus unit whose firmware no supported generation accepts.
class TYPlusCompatibilityView : public DeviceIdentityView
{
    Q_OBJECT

public:
    TYPlusCompatibilityView(ZVDevice *device, ZVDeviceView *parentView);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_TYPlusCompatibilityWidget ui;
};

#endif // TYPLUSCOMPATIBILITYVIEW_H
