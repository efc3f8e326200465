#ifndef TYPLUSFBLV50QUICKTRIMVIEW_H
#define TYPLUSFBLV50QUICKTRIMVIEW_H

#include <zvdeviceview.h>

class TYPlusFBLv50QuickTrimViewPrivate;

// The quick trim of an FBL 5.0 unit: the four servo trims and the two tilt offsets of the
// artificial horizon. While shown, the unit is held in its own quick-trim menu point, which
// the back link leaves. A sub-page of the main view.
class TYPlusFBLv50QuickTrimView : public ZVDeviceView
{
    Q_OBJECT

public:
    TYPlusFBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLv50QuickTrimView() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;

private slots:
    // Slots connected by name to the form's widgets.
    void on_lbl_back_linkActivated(const QString &link);
    void on_sb_aileronTrim_valueChanged(int value);
    void on_sb_elevatorTrim_valueChanged(int value);
    void on_sb_collectiveTrim_valueChanged(int value);
    void on_sb_rudderTrim_valueChanged(int value);
    void on_dsb_rollTrim_valueChanged(double degrees);
    void on_dsb_pitchTrim_valueChanged(double degrees);

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50QuickTrimView)
};

#endif // TYPLUSFBLV50QUICKTRIMVIEW_H
