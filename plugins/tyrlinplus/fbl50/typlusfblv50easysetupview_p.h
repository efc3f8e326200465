#ifndef TYPLUSFBLV50EASYSETUPVIEW_P_H
#define TYPLUSFBLV50EASYSETUPVIEW_P_H

#include "fblv50bankrows.h"
#include "fblv50bankswitch.h"
#include "fblv50basicrows.h"
#include "typlusfblv50easysetupview.h"
#include "fblv50formindex.h"
#include "fblv50governorrows.h"
#include "fblv50menufollower.h"
#include "fblv50presetrows.h"
#include "fblv50receiverteachin.h"
#include "fblv50unitmenu.h"
#include <forms/TYPlusFBLv50EasySetupWidget.h>

#include <deviceidentityview_p.h>
#include <tycommandv3.h>
#include <typluspersonalizeview.h>
#include <vibrationanalysis.h>

#include <QList>
#include <QPointer>
#include <QVector>

#include <memory>

class TYPlusFBLv50EasySetupViewPrivate : public DeviceIdentityViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50EasySetupView)

public:
    TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device, TYPlusFBLv50EasySetupView *page);

    // A receiver function that may go without a channel of its own.
    struct OptionalChannel
    {
        quint16 id;
        int skipBit;
        QLabel *label;
        QPushButton *skipButton;
    };

    int currentValue(quint16 id) const;
    void resetDevice(TYCommandV3::ResetAction action);

    // The Control Setup tab.
    void showReceiverEntry(const ZVDataEntry &entry);
    void showReceiverType(int type);
    void showOptionalChannel(const OptionalChannel &row, int channel, int skipped);
    void setAttitudeChannelNoticesVisible(bool visible);
    void setGovernorTypeSelectable(bool selectable);
    QList<QLabel *> channelLabels() const;
    QVector<OptionalChannel> optionalChannels() const;

    Ui_TYPlusFBLv50EasySetupWidget ui;
    // The form's named widgets, for the collaborators below; built with the form.
    std::unique_ptr<FBLv50FormIndex> formIndex;
    // Owned; the device may have freed it first when it was the page shown.
    QPointer<TYPlusPersonalizeView> personalizeView;
    std::unique_ptr<FBLv50PresetRows> presetRows;

    // The unit's menu points followed live, and the receiver teach-in.
    FBLv50PageUnitMenu<TYPlusFBLv50EasySetupView> unitMenu;
    std::unique_ptr<FBLv50MenuFollower> menuFollower;
    std::unique_ptr<FBLv50ReceiverTeachIn> receiverTeachIn;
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

#endif // TYPLUSFBLV50EASYSETUPVIEW_P_H
