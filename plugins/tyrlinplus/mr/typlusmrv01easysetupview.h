#ifndef TYPLUSMRV01EASYSETUPVIEW_H
#define TYPLUSMRV01EASYSETUPVIEW_H

#include <easysetupview.h>

class TYPlusMRv01EasySetupViewPrivate;

// The setup page of a multirotor unit: mounting, copter type, frame rate, control behaviour,
// swash-plate and tail parameters, stick deadband and attitude-control mode, restore points
// and the update from a file.
class TYPlusMRv01EasySetupView : public EasySetupView
{
    Q_OBJECT

public:
    TYPlusMRv01EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusMRv01EasySetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TYPlusMRv01EasySetupView)
};

#endif // TYPLUSMRV01EASYSETUPVIEW_H
