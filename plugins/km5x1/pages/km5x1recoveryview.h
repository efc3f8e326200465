#ifndef KM5X1RECOVERYVIEW_H
#define KM5X1RECOVERYVIEW_H

#include <recoveryview.h>

class KM5x1RecoveryViewPrivate;

// The only page of a KM5x1 unit that answers in its bootloader.
class KM5x1RecoveryView : public RecoveryView
{
    Q_OBJECT

public:
    KM5x1RecoveryView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1RecoveryView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1RecoveryView)
};

#endif // KM5X1RECOVERYVIEW_H
