#ifndef TYPLUSFBLV50EASYSETUPVIEW_P_H
#define TYPLUSFBLV50EASYSETUPVIEW_P_H

#include "typlusfblv50bankrows.h"
#include "typlusfblv50bankswitch.h"
#include "typlusfblv50basicrows.h"
#include "typlusfblv50easysetupview.h"
#include "typlusfblv50formindex.h"
#include "typlusfblv50governorrows.h"
#include "typlusfblv50menufollower.h"
#include "typlusfblv50presetrows.h"
#include "typlusfblv50receiverteachin.h"
#include "typlusfblv50unitmenu.h"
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
    TYPlusFBLv50PageUnitMenu<TYPlusFBLv50EasySetupView> unitMenu;
    std::unique_ptr<TYPlusFBLv50MenuFollower> menuFollower;
    std::unique_ptr<TYPlusFBLv50ReceiverTeachIn> receiverTeachIn;
    // False for a standard receiver, whose functions have no channel numbers to show.
    bool singleLineReceiver = true;
    // The parameter-bank tabs.
    std::unique_ptr<FBLv50BankRows> bankRows;
    std::unique_ptr<FBLv50BankSwitch> bankSwitch;
    VibrationAnalysis *vibrationAnalysis = nullptr;

    // The Basic Setup and Governor rows.
    std::unique_ptr<TYPlusFBLv50BasicRows> basicRows;
    std::unique_ptr<TYPlusFBLv50GovernorRows> governorRows;
};

#endif // TYPLUSFBLV50EASYSETUPVIEW_P_H
