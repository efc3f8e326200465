#ifndef FBLV50MENUFOLLOWER_P_H
#define FBLV50MENUFOLLOWER_P_H

#include "fblv50formindex.h"
#include "fblv50menufollower.h"
#include "fblv50menutexts.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLCDNumber;
class QLabel;

class FBLv50MenuFollowerPrivate
{
    Q_DECLARE_PUBLIC(FBLv50MenuFollower)

public:
    FBLv50MenuFollowerPrivate(FBLv50MenuFollower *q, const FBLv50FormIndex &form,
                              FBLv50UnitMenu *unit, const FBLv50MenuTexts &texts,
                              const FBLv50MenuPolicy &policy);

    void lockOtherBoxes();
    void followReceiverMenu(const QByteArray &packet, qint8 point);
    void followFunctionAssignment(const QByteArray &packet, qint8 point);
    void followReceiverType(const QByteArray &packet);
    void finishReceiverScan(bool standardReceiver);
    void followChannel(const QByteArray &packet, qint8 point);
    void followSetupMenu(const QByteArray &packet, qint8 point);
    // A point where the user moves a stick both ways: the notice asking for it, the frames of
    // the left (negative, backward) and right (positive, forward) side and their spin boxes.
    struct StickDirections
    {
        QWidget *notice;
        QWidget *first;
        QWidget *second;
        QWidget *firstSpinBox;
        QWidget *secondSpinBox;
        bool threeMarksBoth;
    };
    void followStickDirections(const StickDirections &point, qint8 state);
    void followQualityMarker(qint8 state, const QList<QWidget *> &markers);
    void followGovernorSensor(const QByteArray &packet, qint8 state);
    // A governor point that reads a throttle position: its value, and whether it holds.
    struct PositionPoint
    {
        QLabel *value;
        QWidget *ok;
        QWidget *invalid;
    };
    void followGovernorPosition(const QByteArray &packet, int sentSize,
                                const PositionPoint &point);
    void followGovernorTransmitter(const QByteArray &packet, qint8 state);
    void showMeasureCaption(bool zero);

    FBLv50MenuFollower *q_ptr;
    FBLv50UnitMenu *unit;
    const FBLv50MenuTexts &texts;
    const FBLv50MenuPolicy policy;

    // The form's widgets, found when the follower is built.
    // A teach-in point that reports a channel: the row's label, the skip button that stands
    // for the point while its stick is optional, and the next point's skip button.
    struct ChannelRow
    {
        QLabel *label;
        QWidget *optionalWhileShown;
        QWidget *showsAfterEntering;
    };
    QWidget *receiverBox;
    QList<QWidget *> otherBoxes; // locked while the receiver menu is open
    // The receiver teach-in's; none for a function assignment.
    QWidget *scanButton = nullptr;
    QWidget *failsafeButton = nullptr;
    QLabel *throttleFailsafe = nullptr;
    QList<QWidget *> receiverTypes; // by the type byte's value
    QList<QWidget *> governorTypes;
    QList<ChannelRow> channels; // by teach-in point
    int lastChannelPoint;       // the AttitudeControl channel's
    QList<QWidget *> attitudeNotices;
    StickDirections rudderLimits;
    StickDirections collectivePitch;
    StickDirections cyclicDirections;
    QList<QWidget *> cyclicThrowMarkers;
    QList<QWidget *> servoLimitMarkers;
    QAbstractButton *measureButton;
    QLCDNumber *sensorSpeed;
    QWidget *sensorSpeedFrame;
    QWidget *sensorTriggered;
    QWidget *sensorTriggeredFrame;
    QWidget *sensorNoSignal;
    QWidget *sensorNoSignalFrame;
    PositionPoint governorIdle;
    PositionPoint governorFullThrottle;
    QLCDNumber *transmitterMaximum;
    QWidget *transmitterMaximumFrame;
    QLCDNumber *transmitterSet;
    QWidget *transmitterSetFrame;
    QWidget *transmitterAutorotation;
    QWidget *transmitterAutorotationFrame;
    QWidget *transmitterDeactivated;
    QWidget *transmitterOff;
    QList<QWidget *> hiddenAtStart;
    QList<QWidget *> disabledAtStart;
    QList<QWidget *> wizardSteps; // shown while the wizard is off
    QWidget *firstWizardStep;
    QAbstractButton *wizardButton;

    QList<QPointer<QWidget>> activeMenuItems;
    int currentMenu = 0;
    int currentPoint = 0;
    bool receiverScanActive = false;
    bool failsafeDialogShown = false;
    bool setupWizardActive = false;
    int lastMenuValue = 0;
    bool measureShowsZero = false;
};

#endif // FBLV50MENUFOLLOWER_P_H
