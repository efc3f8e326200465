#ifndef FBLV50ZIZEZODPAGE_H
#define FBLV50ZIZEZODPAGE_H

#include "fblv50bankpage.h"

class FBLv50ZizezodPagePrivate;
class QButtonGroup;
class QFrame;

// The torque precompensation (revo-mix) of one parameter bank of an FBL 5.0 unit: how
// strongly the tail reacts to cyclic and collective input, the gain asymmetry, and the rotor's
// direction, which all banks share. Leaving reads the torque-precompensation presets of all
// banks again. The family's page builds its form and passes its widgets.
class FBLv50ZizezodPage : public FBLv50BankPage
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLabel *back;
        QLabel *header;
        QSpinBox *cyclic;
        QProgressBar *cyclicBar;
        QSpinBox *collective;
        QProgressBar *collectiveBar;
        QSpinBox *asymmetry;
        QProgressBar *asymmetryBar;
        // Its options carry their direction in the property "value": 1 normal, -1 reverse.
        QButtonGroup *direction;
        // The options' frames, marked while a change waits.
        QFrame *normalFrame;
        QFrame *reverseFrame;
    };

    ~FBLv50ZizezodPage() override;

protected:
    FBLv50ZizezodPage(FBLv50ZizezodPagePrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // The widgets of a form made from the sub-page tables both families share, by name.
    template<class Form>
    static Widgets formWidgets(const Form &ui)
    {
        return {ui.lblBack,
                ui.lbl_torquePrecompensation,
                ui.sbCustomZizeZodCyclic,
                ui.pbCustomZizeZodCyclic,
                ui.sbCustomZizeZodCollective,
                ui.pbCustomZizeZodCollective,
                ui.sbCustomZizeZodAsymmetry,
                ui.pbCustomZizeZodAsymmetry,
                ui.btnGrpZizeZodDirection,
                ui.frmCustomZizeZodDirectionNor,
                ui.frmCustomZizeZodDirectionRev};
    }

    // After setupUi.
    void bindWidgets(const Widgets &widgets);

    void readParameters() override;
    void leave() override;

protected slots:
    void entryChanged(const ZVDataEntry &entry) override;

private:
    Q_DECLARE_PRIVATE(FBLv50ZizezodPage)
};

#endif // FBLV50ZIZEZODPAGE_H
