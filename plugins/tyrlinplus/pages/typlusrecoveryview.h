#ifndef TYPLUSRECOVERYVIEW_H
#define TYPLUSRECOVERYVIEW_H

#include <forms/TYPlusRecoveryWidget.h>

#include <deviceidentityview.h>

// The only page of a Tyrlin Plus unit that answers in its bootloader.
class TYPlusRecoveryView : public DeviceIdentityView
{
    Q_OBJECT

public:
    TYPlusRecoveryView(ZVDevice *device, ZVDeviceView *parentView);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_TYPlusRecoveryWidget ui;
};

#endif // TYPLUSRECOVERYVIEW_H
