#ifndef TYPLUSFBLV50EASYSETUPVIEW_H
#define TYPLUSFBLV50EASYSETUPVIEW_H

#include <fblv50easysetupview.h>

class TYPlusFBLv50EasySetupViewPrivate;

// The Tyrlin Plus setup page of an FBL 5.0 unit, on the plug-in's form and pictures.
class TYPlusFBLv50EasySetupView : public FBLv50EasySetupView
{
    Q_OBJECT

public:
    TYPlusFBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50EasySetupView() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // The receiver teach-in's buttons that only this family's form has.
    void on_pbSetFailsafe_clicked();
    void on_pb_skipAuxChannel_clicked();

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50EasySetupView)
};

#endif // TYPLUSFBLV50EASYSETUPVIEW_H
