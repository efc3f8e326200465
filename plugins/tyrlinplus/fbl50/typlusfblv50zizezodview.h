#ifndef TYPLUSFBLV50ZIZEZODVIEW_H
#define TYPLUSFBLV50ZIZEZODVIEW_H

#include "fblv50bankpage.h"

class QAbstractButton;
class TYPlusFBLv50ZizezodViewPrivate;

// The torque precompensation (revo-mix) of one parameter bank of an FBL 5.0 unit: how
// strongly the tail reacts to cyclic and collective input, the gain asymmetry, and the rotor's
// direction, which all banks share.
class TYPlusFBLv50ZizezodView : public FBLv50BankPage
{
    Q_OBJECT

public:
    // Bank 0 to 2, which the user counts as banks 1 to 3.
    TYPlusFBLv50ZizezodView(ZVDevice *device, ZVDeviceView *parentView, int bank);
    ~TYPlusFBLv50ZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;
    void readParameters() override;

protected slots:
    void entryChanged(const ZVDataEntry &entry) override;

private slots:
    void on_btnGrpZizeZodDirection_buttonClicked(QAbstractButton *button);
    void on_sbCustomZizeZodCyclic_valueChanged(int i);
    void on_sbCustomZizeZodCollective_valueChanged(int i);
    void on_sbCustomZizeZodAsymmetry_valueChanged(int i);
    void on_lblBack_linkActivated(const QString &link);

private:
    Q_DECLARE_PRIVATE(TYPlusFBLv50ZizezodView)
};

#endif // TYPLUSFBLV50ZIZEZODVIEW_H
