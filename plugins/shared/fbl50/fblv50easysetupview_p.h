#ifndef FBLV50EASYSETUPVIEW_P_H
#define FBLV50EASYSETUPVIEW_P_H

#include "fblv50basicrows.h"
#include "fblv50easysetupview.h"
#include "fblv50formindex.h"
#include "fblv50functionassignment.h"
#include "fblv50governorrows.h"
#include "fblv50menufollower.h"
#include "fblv50presetrows.h"
#include "fblv50receiverteachin.h"
#include "fblv50unitmenu.h"

#include <deviceidentityview_p.h>
#include <tycommandv3.h>

#include <QList>
#include <QPointer>
#include <QVector>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class RestorePointListWidget;

// The page is the unit menu of its menu following, teach-in and rows.
class FBLv50EasySetupViewPrivate : public DeviceIdentityViewPrivate, public FBLv50UnitMenu
{
    Q_DECLARE_PUBLIC(FBLv50EasySetupView)

public:
    // The page owns the personalisation page, which the link on the overview shows.
    FBLv50EasySetupViewPrivate(const QString &defaultImage, ZVDeviceView *personalizeView);

    // A receiver function that may go without a channel of its own.
    struct OptionalChannel
    {
        quint16 id;
        int skipBit;
        QLabel *label;
        QPushButton *skipButton;
    };

    // The widgets of the page's own logic, found in the form.
    struct Widgets
    {
        QList<QLabel *> channelLabels; // pitch to throttle, then aux, governor and attitude
        QList<QLabel *> receiverTypes; // satellite, analogue, digital, standard
        QLabel *throttleFailsafe;
        QList<QWidget *> governorTypes;
        QVector<OptionalChannel> optionalChannels;
        QList<QWidget *> attitudeChannelNotices;
        QList<QWidget *> governorNotices;
        QList<QWidget *> governorWidgets;
        QWidget *setupWizard;
        QWidget *receiverBox;
        QList<QWidget *> startUpNotices;
        QList<QWidget *> startUpContent;
        QTableView *developerTable;
        RestorePointListWidget *restorePoints;
    };

    void bindWidgets(const FBLv50FormIndex &form);
    bool teachesReceiver() const;
    // Warns of the widgets the form lacks and drops the collaborators.
    void refuseForm();
    void resetDevice(TYCommandV3::ResetAction action);

    // The Control Setup tab.
    void showReceiverEntry(const ZVDataEntry &entry);
    void showReceiverRows();
    void showReceiverType(int type);
    void showOptionalChannel(const OptionalChannel &row, int channel, int skipped);
    void setAttitudeChannelNoticesVisible(bool visible);
    void setGovernorTypeSelectable(bool selectable);

    // FBLv50UnitMenu
    bool enterMenuPoint(uchar menu, uchar point) override;
    bool exitCurrentMenu() override;
    bool resetMenuPoint(uchar menu, uchar point) override;
    bool startReceiverScan() override;
    void reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement) override;
    qint32 currentValue(quint16 id) const override;
    void setValue(quint16 id, qint32 value) override;
    void setGovernorEnabled(bool enabled) override;
    void setSingleLineReceiver(bool singleLine) override;
    qint32 defaultValue(quint16 id) const override;
    void setPresetForMenuPoint(int menu, int point, int value) override;
    bool sendStickControl(uchar channel, qint16 value) override;
    void switchSubview(int index) override;

    // The form's named widgets, for the collaborators below; built with the form.
    std::unique_ptr<FBLv50FormIndex> formIndex;
    // False until a form is bound, and for a form that was refused.
    bool bound = false;
    Widgets widgets{};
    const FBLv50MenuTexts *menuTexts = nullptr;
    // Owned; the device may have freed it first when it was the page shown.
    QPointer<ZVDeviceView> personalizeView;
    std::unique_ptr<FBLv50PresetRows> presetRows;

    FBLv50MenuPolicy menuPolicy;
    // The unit's menu points followed live, and the receiver teach-in or the function
    // assignment, as the family's menu 1 is.
    std::unique_ptr<FBLv50MenuFollower> menuFollower;
    std::unique_ptr<FBLv50ReceiverTeachIn> receiverTeachIn;
    std::unique_ptr<FBLv50FunctionAssignment> functionAssignment;
    // False for a standard receiver, whose functions have no channel numbers to show.
    bool singleLineReceiver = true;
    // The parameter-bank tabs.
    std::unique_ptr<FBLv50BankRows> bankRows;
    std::unique_ptr<FBLv50BankSwitch> bankSwitch;
    VibrationAnalysis *vibrationAnalysis = nullptr;

    // The Basic Setup and Governor rows.
    std::unique_ptr<FBLv50BasicRows> basicRows;
    std::unique_ptr<FBLv50GovernorRows> governorRows;
};

#endif // FBLV50EASYSETUPVIEW_P_H
