#ifndef KM5X0RECOVERYVIEW_H
#define KM5X0RECOVERYVIEW_H

#include <recoveryview.h>

class KM5x0RecoveryViewPrivate;

// The only page of a KM5x0 unit that answers in its bootloader.
class KM5x0RecoveryView : public RecoveryView
{
    Q_OBJECT

public:
    KM5x0RecoveryView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0RecoveryView() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnUpdateFirmwareRestore_clicked();

private:
    Q_DECLARE_PRIVATE(KM5x0RecoveryView)
};

#endif // KM5X0RECOVERYVIEW_H
