#ifndef TYRECOVERYVIEW_H
#define TYRECOVERYVIEW_H

#include <recoveryview.h>

class TYRecoveryViewPrivate;

// The only page of a Tyrlin that answers in its bootloader.
class TYRecoveryView : public RecoveryView
{
    Q_OBJECT

public:
    TYRecoveryView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYRecoveryView() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnUpdateFirmwareRestore_clicked();

private:
    Q_DECLARE_PRIVATE(TYRecoveryView)
};

#endif // TYRECOVERYVIEW_H
