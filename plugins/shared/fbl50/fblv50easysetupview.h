#ifndef FBLV50EASYSETUPVIEW_H
#define FBLV50EASYSETUPVIEW_H

#include "fblv50bankrows.h"
#include "fblv50bankswitch.h"
#include "fblv50menupolicy.h"
#include "fblv50receiverteachin.h"
#include "vibrationanalysis.h"

#include <deviceidentityview.h>
#include <dkn.h>

class FBLv50EasySetupViewPrivate;
struct FBLv50MenuTexts;
struct FBLv50RowTexts;

// The tabbed setup page of an FBL 5.0 unit: who the unit is, its menus row by row, the
// unit's own menu points followed live, backups, firmware and vibration analysis. Locked
// while the unit starts up. The family's page builds its form on the page and binds it; the
// page finds its widgets in the form by the names every family's form gives them.
class FBLv50EasySetupView : public DeviceIdentityView
{
    Q_OBJECT

public:
    // A parameter bank, 1 to 3; AllBanks stands for all three.
    enum FlightMode { AllBanks = 0, Bank1 = 1, Bank2 = 2, Bank3 = 3 };
    Q_ENUM(FlightMode)

    // What the page shows of the family, its texts in the family page's context.
    struct Family
    {
        const FBLv50MenuTexts &menuTexts;
        const FBLv50RowTexts &rowTexts;
        VibrationAnalysis::Texts fftTexts;
        FBLv50BankRows::Texts bankTexts;
        FBLv50BankSwitch::Texts bankSwitchTexts;
        // Unused where menu 1 is the function assignment.
        FBLv50ReceiverTeachIn::Dialogs teachInDialogs;
        // The online content's device type.
        dkn::DeviceType contentDeviceType;
    };

    ~FBLv50EasySetupView() override;

public slots:
    // A status packet that reports an open device menu.
    void menuStatusUpdated(QByteArray &status);
    // A standard receiver or no governor type leaves the governor unusable.
    void setGovernorEnabled(bool enabled);

    // Parameter banks: the bank tabs as bank switching on or off leaves them (the unit's
    // FunctionSkipped sets them itself), a bank's special parameters for an AttitudeControl
    // mode, and a bank's feature switches written from its check boxes.
    void setBankSwitchEnabled(bool enabled);
    void setAttitudeParamsEnabled(int mode, FBLv50EasySetupView::FlightMode bank);
    void updateAttitudeFeatureSet(FBLv50EasySetupView::FlightMode bank);

signals:
    void bankSwitchActive(bool Active);

protected:
    // The page's private class holds the family's personalisation page, which the page owns.
    FBLv50EasySetupView(FBLv50EasySetupViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // Binds the form built on the page. A form that lacks a widget the page needs, or holds
    // it with another type, is refused with a warning that names them: the page then shows
    // the form and does nothing more. False then.
    // The policy says where the family's unit runs its menus differently.
    bool bindForm(const Family &family, const FBLv50MenuPolicy &policy = FBLv50MenuPolicy());

    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    // A change made or undone before the unit has it: the rows mark it.
    void entryPendingChanged(const ZVDataEntry &entry) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

private slots:
    void updateStatus(QByteArray &status);
    // A spectrum packet, polled instead of the status while the vibration analysis runs.
    void updateFftWidget(QByteArray &status);

    // Slots connected by name to the form's widgets.
    void on_tabWidget_currentChanged();
    void on_lblCustomizeDevice_linkActivated(const QString &link);
    void on_btnBackupRestoreCreateRestorepoint_clicked();
    void on_btnRnDResetToApplication_clicked();
    void on_btnRnDResetToBootloader_clicked();
    void on_btnRnDResetToApplicationWithFactoryDefaults_clicked();
    void on_btnRnDReloadEeprom_clicked();
    void on_pb_startFft_clicked(bool checked);
    // One slot per signal: a click sends one command. The teach-in's failsafe and aux skip
    // buttons are the Tyrlin Plus page's own.
    void on_pbScanRx_clicked();
    void on_pb_skipGovChannel_clicked();
    void on_pb_skipAttChannel_clicked();
    void on_pb_setupwizard_clicked();

private:
    Q_DECLARE_PRIVATE(FBLv50EasySetupView)
};

#endif // FBLV50EASYSETUPVIEW_H
