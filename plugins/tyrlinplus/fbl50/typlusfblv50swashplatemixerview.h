#ifndef TYPLUSFBLV50SWASHPLATEMIXERVIEW_H
#define TYPLUSFBLV50SWASHPLATEMIXERVIEW_H

#include <zvdeviceview.h>

class QAbstractButton;
class TYPlusFBLv50SwashplateMixerViewPrivate;

// The swashplate mixer of an FBL 5.0 unit (setup menu point G): eCCPM on or off, the angle and
// ratio of each swash servo and a virtual rotation of the whole swashplate, drawn while edited.
// A sub-page of the main view; its parameters are read on the first show after each visit.
class TYPlusFBLv50SwashplateMixerView : public ZVDeviceView
{
    Q_OBJECT

public:
    TYPlusFBLv50SwashplateMixerView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50SwashplateMixerView() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    // A pending eCCPM change is marked as soon as it is made.
    void entryPendingChanged(const ZVDataEntry &entry) override;

private slots:
    // Slots connected by name to the form's widgets.
    void on_sb_swashPhaseAngle_valueChanged(int i);
    void on_sbCustomSwashplateMixerServo1Angle_valueChanged(int i);
    void on_sbCustomSwashplateMixerServo2Angle_valueChanged(int i);
    void on_sbCustomSwashplateMixerServo3Angle_valueChanged(int i);
    void on_sbCustomSwashplateMixerServo4Angle_valueChanged(int i);
    void on_sbCustomSwashplateMixerServo1Ratio_valueChanged(double d);
    void on_sbCustomSwashplateMixerServo2Ratio_valueChanged(double d);
    void on_sbCustomSwashplateMixerServo3Ratio_valueChanged(double d);
    void on_sbCustomSwashplateMixerServo4Ratio_valueChanged(double d);
    void on_btnGrpMixingType_buttonClicked(QAbstractButton *button);
    void on_lblBack_linkActivated(const QString &link);

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50SwashplateMixerView)
};

#endif // TYPLUSFBLV50SWASHPLATEMIXERVIEW_H
