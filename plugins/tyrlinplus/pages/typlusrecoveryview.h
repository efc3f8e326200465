#ifndef TYPLUSRECOVERYVIEW_H
#define TYPLUSRECOVERYVIEW_H

#include <recoveryview.h>

class TYPlusRecoveryViewPrivate;

// The only page of a Tyrlin Plus unit that answers in its bootloader.
class TYPlusRecoveryView : public RecoveryView
{
    Q_OBJECT

public:
    TYPlusRecoveryView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusRecoveryView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusRecoveryView)
};

#endif // TYPLUSRECOVERYVIEW_H
