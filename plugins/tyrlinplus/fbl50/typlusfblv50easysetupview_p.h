#ifndef TYPLUSFBLV50EASYSETUPVIEW_P_H
#define TYPLUSFBLV50EASYSETUPVIEW_P_H

#include "typlusfblv50easysetupview.h"
#include "typlusfblv50presetrows.h"
#include "ui_TYPlusFBLv50EasySetupWidget.h"

#include <deviceidentityview_p.h>
#include <tycommandv3.h>
#include <typluspersonalizeview.h>

#include <QList>
#include <QVector>

#include <memory>

class TYPlusFBLv50EasySetupViewPrivate : public DeviceIdentityViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50EasySetupView)

public:
    explicit TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device);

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
    TYPlusPersonalizeView personalizeView;
    std::unique_ptr<FBLv50PresetRows> presetRows;

    // Widgets the menu following switched on, put back when the menu point closes.
    QList<QWidget *> activeMenuItems;
    bool receiverScanActive = false;
    bool failsafeDialogShown = false;
    bool setupWizardActive = false;
    qint16 lastMenuValue = 0;
    // The device menu point the page believes open: menu 1 receiver, 2 setup; 0 none.
    int currentMenu = 0;
    int currentPoint = 0;
    // False for a standard receiver, whose functions have no channel numbers to show.
    bool singleLineReceiver = true;
};

#endif // TYPLUSFBLV50EASYSETUPVIEW_P_H
