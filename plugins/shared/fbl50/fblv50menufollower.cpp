/*
 * Follows the unit's menu status packets, where byte 1 is the menu and byte 2 the point, and
 * mirrors them on the setup page's widgets. The widgets are looked up by object name once, in the
 * private constructor. A policy chooses between receiver teach-in and function assignment, whether
 * short setup packets read as zero, and whether the measure caption follows the status. The
 * follower tracks the current menu and point, the receiver scan, the failsafe dialog and the setup
 * wizard; callers read and set this state through the public accessors. It asks the unit to
 * advance points or reload values, and emits signals when a dialog is due.
 */
#include "fblv50menufollower.h"
#include "fblv50unit.h"

#include "fblv50menufollower_p.h"
#include "fblv50receivermenu.h"
#include "fblv50unitmenu.h"

#include <QAbstractButton>
#include <QLCDNumber>
#include <QLabel>
#include <QVariant>
#include <QtEndian>

namespace {

using namespace FBLv50ReceiverMenu;

// Receiver types as byte 3 of the signal-input point reports them; the value indexes
// receiverTypes, whose labels are listed in this same order.
enum ReceiverType : qint8 { Satellite = 0, Standard = 1, Differential = 2, Advanced = 3 };

// Parameter id that is reloaded by itself after a standard receiver is scanned.
constexpr quint16 GovernorType = 3000;

// Channel byte of a point that has no channel yet.
constexpr qint8 NoChannel = -1;

// Red marks a stick's first direction and Blue its second; Neutral clears a mark and is also used
// when active items are cleared.
const char Blue[] = "background-color: rgb(0, 0, 200)";
const char Red[] = "background-color: rgb(200, 0, 0)";
const char Neutral[] = "background-color: rgb(255, 255, 255)";

// Callers check the packet's size before reading, since at() needs an index inside the array.
qint8 signedByte(const QByteArray &packet, int index)
{
    return qint8(packet.at(index));
}

// Reads two bytes from index, high byte first; for example 0xFF 0x9C gives -100. Callers make sure
// both bytes exist.
qint16 signed16(const QByteArray &packet, int index)
{
    return qFromBigEndian<qint16>(packet.constData() + index);
}

void setStyle(QWidget *widget, const char *style)
{
    widget->setStyleSheet(QLatin1String(style));
}

// Switches a group of indicators together, so that one state's widgets show while another's hide.
void setVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// The teach-in points that report a channel: the row's label, and the skip button that
// stands for the point while its stick is optional.
struct ChannelPoint
{
    // Null only for the empty first entry of TeachInPoints; that entry keeps each row's index
    // equal to its point number.
    const char *label;
    const char *optionalWhileShown; // "Move stick!" only while this skip button is shown
    const char *showsAfterEntering; // the next point's skip button
};

// channels.at(point) picks a row, so entry 0 stands at point 0. Entering throttle shows the aux
// skip button, entering aux shows the governor's, and entering governor shows the attitude's.
const ChannelPoint TeachInPoints[] = {
        {},
        {"lblControlPitchChannel", nullptr, nullptr},
        {"lblControlAileronChannel", nullptr, nullptr},
        {"lblControlElevatorChannel", nullptr, nullptr},
        {"lblControlRudderChannel", nullptr, nullptr},
        {"lblControlGyroChannel", nullptr, nullptr},
        {"lblControlThrottleChannel", nullptr, "pb_skipAuxChannel"},
        {"lblControlAuxChannel", "pb_skipAuxChannel", "pb_skipGovChannel"},
        {"lblControlGovernorChannel", "pb_skipGovChannel", "pb_skipAttChannel"},
        {"lblControlAttitudeChannel", "pb_skipAttChannel", nullptr},
};

// Function assignment has only two rows, governor at point 0 and attitude at point 1, which
// matches lastChannelPoint being 1.
const ChannelPoint AssignmentPoints[] = {
        {"lblControlGovernorChannel", "pb_skipGovChannel", "pb_skipAttChannel"},
        {"lblControlAttitudeChannel", "pb_skipAttChannel", nullptr},
};

} // namespace

// Each stick-direction point lists its notice, its two marks, its two spin boxes and a flag. Only
// cyclic directions pass true for that flag, and they have no spin boxes. Each governor position
// point lists its value label, its OK mark and its invalid mark.
FBLv50MenuFollowerPrivate::FBLv50MenuFollowerPrivate(FBLv50MenuFollower *q,
                                                     const FBLv50FormIndex &form,
                                                     FBLv50UnitMenu *unit,
                                                     const FBLv50MenuTexts &texts,
                                                     const FBLv50MenuPolicy &policy)
    : q_ptr(q)
    , unit(unit)
    , texts(texts)
    , policy(policy)
    , receiverBox(form.widget("frmControlOverviewBox"))
    , otherBoxes(form.widgets({"frmSetupOverviewContent", "frmParameterOverviewContent",
                               "frmParameterOverviewContent_2", "frmParameterOverviewBox_2",
                               "frmParameterOverviewBox_3", "frmGovernorSetupBox"}))
    , governorTypes(form.widgets({"rbSetupGovType_noGov", "rbSetupGovType_E", "rbSetupGovType_N"}))
    , attitudeNotices(form.widgets({"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                                    "lbl_attitudeDeactivated_fm_3"}))
    , rudderLimits({form.widget("frm_setupOverviewF_moveStick"),
                    form.widget("frmSetupTailTravelLeft"), form.widget("frmSetupTailTravelRight"),
                    form.widget("sbTailTravelLeft"), form.widget("sbTailTravelRight"), false})
    , collectivePitch({form.widget("frm_setupOverviewK_moveStick"), form.widget("frame_82"),
                       form.widget("frame_83"), form.widget("sb_pitchMin"),
                       form.widget("sb_pitchMax"), false})
    , cyclicDirections({form.widget("frm_setupOverviewM_moveStick"), form.widget("frame_54"),
                        form.widget("frame_55"), nullptr, nullptr, true})
    , cyclicThrowMarkers(form.widgets({"frame_36", "frame_35", "frame_30"}))
    , servoLimitMarkers(form.widgets({"frame_115", "frame_114", "frame_113"}))
    , measureButton(form.widget<QAbstractButton>("pb_setupOverviewJZero"))
    , sensorSpeed(form.widget<QLCDNumber>("lbl_eGovRpm"))
    , sensorSpeedFrame(form.widget("frame_53"))
    , sensorTriggered(form.widget("lbl_GovMenuA_sensorTriggered"))
    , sensorTriggeredFrame(form.widget("frame_50"))
    , sensorNoSignal(form.widget("lbl_GovMenuA_noSignal"))
    , sensorNoSignalFrame(form.widget("frame_84"))
    , governorIdle({form.widget<QLabel>("lbl_GovMenuB_value"),
                    form.widget("lbl_GovMenuB_positionOk"),
                    form.widget("lbl_GovMenuB_invalidPosition")})
    , governorFullThrottle({form.widget<QLabel>("lbl_GovMenuC_value"),
                            form.widget("lbl_GovMenuC_positionOk"),
                            form.widget("lbl_GovMenuC_invalidPosition")})
    , transmitterMaximum(form.widget<QLCDNumber>("lbl_GovMenuD_maxRpm"))
    , transmitterMaximumFrame(form.widget("frame_39"))
    , transmitterSet(form.widget<QLCDNumber>("lbl_GovMenuD_setRpm"))
    , transmitterSetFrame(form.widget("frame_38"))
    , transmitterAutorotation(form.widget("lbl_GovMenuD_autorotation"))
    , transmitterAutorotationFrame(form.widget("frame_37"))
    , transmitterDeactivated(form.widget("lbl_GovMenuD_deactivated"))
    , transmitterOff(form.widget("frame_40"))
    , hiddenAtStart(form.widgets(
              {"pb_skipGovChannel", "pb_skipAttChannel",
               // governor indicators
               "frame_84", "frame_53", "frame_50", "frame_44", "frame_46", "frame_45", "frame_47",
               "frame_40", "frame_37", "frame_38", "frame_39", "lbl_GovMenuA_noSignal",
               "lbl_eGovRpm", "lbl_GovMenuA_sensorTriggered", "lbl_GovMenuB_invalidPosition",
               "lbl_GovMenuB_positionOk", "lbl_GovMenuC_invalidPosition", "lbl_GovMenuC_positionOk",
               "lbl_GovMenuD_deactivated", "lbl_GovMenuD_autorotation", "lbl_GovMenuD_setRpm",
               "lbl_GovMenuD_maxRpm",
               // Basic Setup markers
               "frame_30", "frame_35", "frame_36", "frame_113", "frame_114", "frame_115",
               "frame_54", "frame_55",
               // parameter points and stick notices
               "frmParameterOverviewM1", "frmParameterOverviewM2", "frmParameterOverviewM3",
               "frmParameterOverviewJ1_2", "frmParameterOverviewJ2_2", "frmParameterOverviewJ3_2",
               "frame_104", "frame_102", "frame_103", "frm_setupOverviewK_moveStick",
               "frm_setupOverviewM_moveStick", "frm_setupOverviewF_moveStick"}))
    , disabledAtStart(form.widgets({"frmSetupTailTravelLeft", "frmSetupTailTravelRight", "frame_25",
                                    "frame_27", "frame_28", "frame_29", "frame_82", "frame_83",
                                    "frmSetupOverviewI1", "frmSetupOverviewI2",
                                    "frmSetupOverviewI3", "frmSetupOverviewI0"}))
    , wizardSteps(
              form.widgets({"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_I",
                            "pbAdjust_SetupMenu_J", "pb_setupOverviewJZero", "pbAdjust_SetupMenu_K",
                            "pbAdjust_SetupMenu_L", "pbAdjust_SetupMenu_M"}))
    , firstWizardStep(form.widget("pbAdjust_SetupMenu_A"))
    , wizardButton(form.widget<QAbstractButton>("pb_setupwizard"))
{
    // A null name means the row has no skip button, so it gets no widget.
    const auto optional = [&form](const char *name) {
        return name ? form.widget(name) : nullptr;
    };
    // Scan, failsafe and receiver-type widgets are looked up only for teach-in. Under a
    // function-assignment policy, menuStatusUpdated sends receiver packets to
    // followFunctionAssignment, which does not use them.
    const bool teachIn = policy.receiverMenu == FBLv50MenuPolicy::ReceiverTeachIn;
    if (teachIn) {
        scanButton = form.widget("pbScanRx");
        failsafeButton = form.widget("pbSetFailsafe");
        throttleFailsafe = form.widget<QLabel>("lblThrottleFailsafe");
        receiverTypes = form.widgets({"lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeStd",
                                      "lblControlSetup_rxTypeDi", "lblControlSetup_rxTypeAi"});
        // Adding these to hiddenAtStart lets hideAdjustmentPointLabels also hide the type labels,
        // the aux skip button and the failsafe button.
        hiddenAtStart << receiverTypes << form.widgets({"pb_skipAuxChannel", "pbSetFailsafe"});
    }
    // Reaching this point ends channel entry: it is AttitudeChannel for teach-in, and 1, the
    // attitude row, for assignment.
    lastChannelPoint = teachIn ? AttitudeChannel : 1;
    const auto points = teachIn ? QVector<ChannelPoint>(std::begin(TeachInPoints),
                                                        std::end(TeachInPoints))
                                : QVector<ChannelPoint>(std::begin(AssignmentPoints),
                                                        std::end(AssignmentPoints));
    // One row per table entry, in order, so that a row's index in channels equals its point
    // number.
    for (const ChannelPoint &point : points) {
        channels << ChannelRow{point.label ? form.widget<QLabel>(point.label) : nullptr,
                               optional(point.optionalWhileShown),
                               optional(point.showsAfterEntering)};
    }
}

FBLv50MenuFollower::FBLv50MenuFollower(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                                       const FBLv50MenuTexts &texts,
                                       const FBLv50MenuPolicy &policy, QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50MenuFollowerPrivate(this, form, unit, texts, policy))
{ }

FBLv50MenuFollower::~FBLv50MenuFollower() = default;

// A null packet or one with fewer than three bytes is ignored. Packets for any menu other than the
// receiver and setup menus change nothing.
void FBLv50MenuFollower::menuStatusUpdated(const QByteArray *packet)
{
    Q_D(FBLv50MenuFollower);
    if (!packet || packet->size() < 3)
        return;
    const qint8 menu = signedByte(*packet, 1);
    const qint8 point = signedByte(*packet, 2);
    if (menu == FBLv50Unit::ReceiverMenu
        && d->policy.receiverMenu == FBLv50MenuPolicy::FunctionAssignment)
        d->followFunctionAssignment(*packet, point);
    else if (menu == FBLv50Unit::ReceiverMenu)
        d->followReceiverMenu(*packet, point);
    else if (menu == FBLv50Unit::SetupMenu)
        d->followSetupMenu(*packet, point);
}

// The other menus cannot be used while the unit is in its receiver menu.
void FBLv50MenuFollowerPrivate::lockOtherBoxes()
{
    receiverBox->setEnabled(true);
    for (QWidget *content : qAsConst(otherBoxes))
        content->setEnabled(false);
}

// At signal input the packet reports the receiver type. Points from the one after it through
// AttitudeChannel report a channel, and ThrottleFailsafe reports the failsafe value. Any other
// point only locks the other boxes.
void FBLv50MenuFollowerPrivate::followReceiverMenu(const QByteArray &packet, qint8 point)
{
    lockOtherBoxes();

    if (point == SignalInput) {
        followReceiverType(packet);
    } else if (point > SignalInput && point <= AttitudeChannel) {
        // The channel comes in byte 3, so a three-byte packet only locks the boxes.
        if (packet.size() >= 4)
            followChannel(packet, point);
    } else if (point == ThrottleFailsafe) {
        currentMenu = FBLv50Unit::ReceiverMenu;
        currentPoint = ThrottleFailsafe;
        failsafeButton->show();
        // The failsafe value is bytes 3 and 4, so it needs five bytes; with fewer, the previous
        // text stays.
        if (packet.size() >= 5)
            throttleFailsafe->setText(QString::number(signed16(packet, 3)));
    }
}

// The point is known from three bytes on; its channel comes with the fourth.
void FBLv50MenuFollowerPrivate::followFunctionAssignment(const QByteArray &packet, qint8 point)
{
    lockOtherBoxes();
    // With AssignmentPoints only points 0 and 1 have rows, so other points stop here, after the
    // boxes are locked.
    if (point < 0 || point > lastChannelPoint)
        return;
    currentMenu = FBLv50Unit::ReceiverMenu;
    currentPoint = point;
    if (packet.size() >= 4)
        followChannel(packet, point);
}

void FBLv50MenuFollowerPrivate::followReceiverType(const QByteArray &packet)
{
    currentMenu = FBLv50Unit::ReceiverMenu;
    currentPoint = SignalInput;
    // Hiding every type label first means at most one shows afterwards.
    for (QWidget *label : qAsConst(receiverTypes))
        label->hide();
    if (packet.size() < 4)
        return;

    const qint8 type = signedByte(packet, 3);
    // A type outside 0 to 3 ends a running scan without a result and makes the scan button usable
    // again.
    if (type < Satellite || type > Advanced) {
        if (receiverScanActive) {
            scanButton->setEnabled(true);
            receiverScanActive = false;
        }
        return;
    }
    // For example, type 2 shows the label named lblControlSetup_rxTypeDi.
    receiverTypes.at(type)->show();
    // The scan finishes only while one is running and byte 4 is 1; a type shown without that flag
    // leaves the scan going.
    if (receiverScanActive && packet.size() >= 5 && packet.at(4) == 1)
        finishReceiverScan(type == Standard);
}

// For a standard receiver the unit leaves the menu, single-line mode is turned off, the channel
// map, the skipped functions and the governor type are reloaded, and the governor is disabled. For
// any other receiver the reload takes the throttle failsafe value instead of the governor type,
// the governor types are enabled, and the scan dialog is requested before single-line mode is
// turned on.
void FBLv50MenuFollowerPrivate::finishReceiverScan(bool standardReceiver)
{
    Q_Q(FBLv50MenuFollower);
    scanButton->setEnabled(true);
    receiverScanActive = false;
    if (standardReceiver) {
        unit->exitCurrentMenu();
        // Before the reloads, so that the rows of a standard receiver stay empty.
        unit->setSingleLineReceiver(false);
        unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
        unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
        unit->reloadQuietly(GovernorType, GovernorType);
        for (QWidget *button : qAsConst(governorTypes))
            button->setEnabled(false);
        unit->setGovernorEnabled(false);
        throttleFailsafe->clear();
        return;
    }
    unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
    unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
    unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    for (QWidget *button : qAsConst(governorTypes))
        button->setEnabled(true);
    emit q->receiverScanDialogRequested();
    unit->setSingleLineReceiver(true);
}

// The point must have a row: followReceiverMenu admits up to AttitudeChannel, and
// followFunctionAssignment up to lastChannelPoint.
void FBLv50MenuFollowerPrivate::followChannel(const QByteArray &packet, qint8 point)
{
    Q_Q(FBLv50MenuFollower);
    const ChannelRow &row = channels.at(point);
    QLabel *label = row.label;
    currentMenu = FBLv50Unit::ReceiverMenu;
    currentPoint = point;

    // The channel byte counts from zero, so a byte of 0 is shown as "1".
    const qint8 channel = signedByte(packet, 3);
    if (channel == NoChannel) {
        // A skipped optional channel keeps its "not used".
        if (!row.optionalWhileShown || !row.optionalWhileShown->isHidden())
            label->setText(texts.text(texts.moveStick));
        return;
    }
    // Repeated packets for the last point act only once. The flag is cleared again when the unit
    // is moved to the point before last, so each pass through the menu fires once: a failsafe
    // dialog request for teach-in, or the end of assignment otherwise.
    if (point == lastChannelPoint) {
        if (failsafeDialogShown)
            return;
        failsafeDialogShown = true;
        label->setText(QString::number(channel + 1));
        for (QWidget *notice : qAsConst(attitudeNotices))
            notice->show();
        if (policy.receiverMenu == FBLv50MenuPolicy::ReceiverTeachIn)
            emit q->failsafeDialogRequested();
        else
            emit q->functionAssignmentEnded();
        return;
    }
    label->setText(QString::number(channel + 1));
    // Moves the unit on to the next point; the packets that follow then report that point.
    unit->enterMenuPoint(FBLv50Unit::ReceiverMenu, uchar(point + 1));
    if (row.showsAfterEntering)
        row.showsAfterEntering->show();
    // Re-arms the last point's one-time handling for this pass.
    if (point + 1 == lastChannelPoint)
        failsafeDialogShown = false;
}

void FBLv50MenuFollowerPrivate::followSetupMenu(const QByteArray &packet, qint8 point)
{
    enum SetupPoint : qint8 {
        RudderLimits = 5,
        CyclicThrow = 9,
        CollectivePitch = 10,
        ServoLimit = 11,
        CyclicDirections = 12,
        GovernorSensor = 14,
        GovernorIdle = 15,
        GovernorFullThrottle = 16,
        GovernorTransmitter = 17,
    };
    // Where the unit's bytes beyond the packet's end read 0, the points act on them as on
    // any other value.
    const QByteArray data = policy.shortPacketsReadZero && packet.size() < 8
            ? packet + QByteArray(8 - packet.size(), '\0')
            : packet;
    // Bytes past the packet's end read as 0 when they were added above; with no padding, a packet
    // without byte 3 gives state 0, but most cases below check the size first. For example, a
    // three-byte packet under shortPacketsReadZero becomes eight bytes with state 0.
    const qint8 state = data.size() >= 4 ? signedByte(data, 3) : 0;
    switch (point) {
    case RudderLimits:
        if (data.size() >= 4)
            followStickDirections(rudderLimits, state);
        break;
    case CyclicThrow: {
        // The quality needs the unit's own fourth byte.
        if (packet.size() < 4) {
            if (policy.measureCaptionFollowsStatus) {
                showMeasureCaption(false);
                lastMenuValue = 0;
            }
            break;
        }
        if (policy.measureCaptionFollowsStatus)
            showMeasureCaption(true);
        // lastMenuValue is shared with the governor positions. Markers are redrawn only when the
        // quality changes; resetting it to 0 on a short packet makes the next quality draw again.
        if (state != lastMenuValue) {
            lastMenuValue = state;
            followQualityMarker(state, cyclicThrowMarkers);
        }
        break;
    }
    case CollectivePitch:
        if (data.size() >= 4)
            followStickDirections(collectivePitch, state);
        break;
    case ServoLimit:
        if (data.size() >= 4) {
            // A quality other than perfect or OK is "not good".
            followQualityMarker(state == 1 || state == 2 ? state : 3, servoLimitMarkers);
        }
        break;
    case CyclicDirections:
        if (data.size() >= 4)
            followStickDirections(cyclicDirections, state);
        break;
    case GovernorSensor:
        if (data.size() >= 4)
            followGovernorSensor(data, state);
        break;
    case GovernorIdle:
        // The sent size is passed so that a position counts only when the unit itself sent bytes 4
        // and 5, not padding.
        followGovernorPosition(data, packet.size(), governorIdle);
        break;
    case GovernorFullThrottle:
        followGovernorPosition(data, packet.size(), governorFullThrottle);
        break;
    case GovernorTransmitter:
        // Unpadded packets need bytes 4 and 5 for the speed.
        if (data.size() >= 6)
            followGovernorTransmitter(data, state);
        break;
    default:
        break;
    }
}

// State 2 marks the first direction red and state 1 marks the second blue. State 3 marks both, but
// only where threeMarksBoth is set. Any other state clears both marks and shows the move-stick
// notice. For example, rudder with state 3 shows its notice, while cyclic with state 3 marks both
// sides. A marked side's spin box is reset to neutral.
void FBLv50MenuFollowerPrivate::followStickDirections(const StickDirections &point, qint8 state)
{
    const bool both = point.threeMarksBoth && state == 3;
    const bool firstRed = state == 2 || both;
    const bool secondBlue = state == 1 || both;
    point.notice->setVisible(!firstRed && !secondBlue);
    setStyle(point.first, firstRed ? Red : Neutral);
    setStyle(point.second, secondBlue ? Blue : Neutral);
    if (firstRed && point.firstSpinBox)
        setStyle(point.firstSpinBox, Neutral);
    if (secondBlue && point.secondSpinBox)
        setStyle(point.secondSpinBox, Neutral);
}

void FBLv50MenuFollowerPrivate::showMeasureCaption(bool zero)
{
    // Remembered so that toggling flips the caption and retranslate can restore the zero caption.
    measureShowsZero = zero;
    measureButton->setText(texts.text(zero ? texts.zero : texts.measure));
}

// Markers by quality: 1 the first, 2 the second, 3 the third; any other hides them all.
void FBLv50MenuFollowerPrivate::followQualityMarker(qint8 state, const QList<QWidget *> &markers)
{
    // For example, state 2 with three markers shows only the second one.
    for (int i = 0; i < markers.size(); ++i)
        markers.at(i)->setVisible(state == i + 1);
}

// State 1 shows the triggered indicator and state 2 shows the speed; every other state shows no
// signal.
void FBLv50MenuFollowerPrivate::followGovernorSensor(const QByteArray &packet, qint8 state)
{
    enum { Triggered = 1, Speed = 2 };
    QLCDNumber *speed = sensorSpeed;
    QWidget *noSignalFrame = sensorNoSignalFrame;
    QWidget *noSignal = sensorNoSignal;
    QWidget *triggered = sensorTriggered;
    switch (state) {
    case Triggered:
        setVisible({sensorTriggeredFrame, triggered}, true);
        setVisible({speed, noSignalFrame, noSignal}, false);
        break;
    case Speed:
        // The speed follows in bytes 4-7; without them the display stays as it is.
        if (packet.size() < 8)
            break;
        // The speed is read as an unsigned 32-bit big-endian value and converted to int for the
        // display.
        speed->display(int(qFromBigEndian<quint32>(packet.constData() + 4)));
        setVisible({sensorSpeedFrame, speed}, true);
        setVisible({noSignalFrame, triggered, noSignal}, false);
        break;
    default:
        setVisible({noSignalFrame, noSignal}, true);
        setVisible({sensorSpeedFrame, sensorTriggeredFrame, speed, triggered}, false);
        break;
    }
}

// The position is the unit's own bytes 4 and 5, 0 without them.
void FBLv50MenuFollowerPrivate::followGovernorPosition(const QByteArray &packet, int sentSize,
                                                       const PositionPoint &point)
{
    QLabel *value = point.value;
    QWidget *ok = point.ok;
    QWidget *invalid = point.invalid;
    const int position = sentSize >= 6 ? signed16(packet, 4) : 0;
    if (position != lastMenuValue) {
        value->setText(QString::number(position));
        lastMenuValue = position;
    }
    // Unpadded packets without byte 3 update only the value.
    if (packet.size() < 4)
        return;
    const qint8 state = signedByte(packet, 3);
    if (state == 1 || state == 2) {
        ok->setVisible(state == 1);
        invalid->setVisible(state == 2);
    } else {
        lastMenuValue = 0;
    }
}

// Bytes 4 and 5 hold the speed as a signed value. State 1 shows it as the maximum, state 2 as the
// set speed, and state 3 shows autorotation. Any other state shows the off frame, all three
// indicator frames and the deactivated label, and hides the values.
void FBLv50MenuFollowerPrivate::followGovernorTransmitter(const QByteArray &packet, qint8 state)
{
    enum { MaximumSpeed = 1, SetSpeed = 2, Autorotation = 3 };
    const int speed = signed16(packet, 4);
    QLCDNumber *maximum = transmitterMaximum;
    QLCDNumber *set = transmitterSet;
    QWidget *autorotation = transmitterAutorotation;
    QWidget *deactivated = transmitterDeactivated;
    QWidget *off = transmitterOff;
    switch (state) {
    case MaximumSpeed:
        maximum->display(speed);
        setVisible({transmitterMaximumFrame, maximum}, true);
        setVisible({off, set, autorotation, deactivated}, false);
        break;
    case SetSpeed:
        set->display(speed);
        setVisible({transmitterSetFrame, set}, true);
        setVisible({off, maximum, autorotation, deactivated}, false);
        break;
    case Autorotation:
        setVisible({transmitterAutorotationFrame, autorotation}, true);
        setVisible({off, maximum, set, deactivated}, false);
        break;
    default:
        setVisible({off, transmitterAutorotationFrame, transmitterSetFrame, transmitterMaximumFrame,
                    deactivated},
                   true);
        setVisible({maximum, set, autorotation}, false);
        break;
    }
}

// Labels, and widgets whose autohide property is true, are hidden. Buttons with a defaulttext
// property get that text back, and every other widget is disabled. A removestylesheet property
// also resets the style. Entries whose widget was deleted are skipped, and the list is then
// emptied.
void FBLv50MenuFollower::clearActiveMenuItemsList()
{
    Q_D(FBLv50MenuFollower);
    for (QWidget *widget : qAsConst(d->activeMenuItems)) {
        if (!widget)
            continue;
        if (qobject_cast<QLabel *>(widget) || widget->property("autohide").toBool()) {
            widget->hide();
        } else {
            const QString defaultText = widget->property("defaulttext").toString();
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if (button && !defaultText.isEmpty())
                button->setText(defaultText);
            else
                widget->setEnabled(false);
        }
        if (widget->property("removestylesheet").toBool())
            setStyle(widget, Neutral);
    }
    d->activeMenuItems.clear();
}

void FBLv50MenuFollower::addActiveMenuItem(QWidget *widget)
{
    d_func()->activeMenuItems << widget;
}

QList<QWidget *> FBLv50MenuFollower::activeMenuItems() const
{
    QList<QWidget *> items;
    // The list holds guarded pointers, so a deleted widget appears in the copy as null.
    for (const QPointer<QWidget> &widget : d_func()->activeMenuItems)
        items << widget.data();
    return items;
}

// Returns the page to its start state; in teach-in this includes the receiver-type labels and the
// failsafe and aux skip buttons.
void FBLv50MenuFollower::hideAdjustmentPointLabels()
{
    Q_D(FBLv50MenuFollower);
    for (QWidget *widget : qAsConst(d->hiddenAtStart))
        widget->hide();
    for (QWidget *widget : qAsConst(d->disabledAtStart))
        widget->setEnabled(false);
}

// Stopping a running wizard shows every step button again and clears the current menu. Starting
// hides them all except the first step, which becomes an active item, and records setup menu point
// 0. Either way the unit first leaves its menu and active items are cleared.
void FBLv50MenuFollower::toggleSetupWizard()
{
    Q_D(FBLv50MenuFollower);
    d->unit->exitCurrentMenu();
    clearActiveMenuItemsList();
    const bool wasRunning = d->setupWizardActive;
    for (QWidget *step : qAsConst(d->wizardSteps))
        step->setVisible(wasRunning);
    QAbstractButton *wizard = d->wizardButton;
    if (wasRunning) {
        wizard->setText(d->texts.text(d->texts.wizardStart));
        d->currentMenu = 0;
        d->setupWizardActive = false;
        return;
    }
    wizard->setText(d->texts.text(d->texts.wizardCancel));
    QWidget *firstStep = d->firstWizardStep;
    firstStep->show();
    addActiveMenuItem(firstStep);
    d->currentMenu = FBLv50Unit::SetupMenu;
    d->currentPoint = 0;
    d->setupWizardActive = true;
}

void FBLv50MenuFollower::toggleMeasureCaption()
{
    Q_D(FBLv50MenuFollower);
    d->showMeasureCaption(!d->measureShowsZero);
}

// Re-sets only the state-dependent captions: zero while it is shown, and cancel while the wizard
// runs.
void FBLv50MenuFollower::retranslate()
{
    Q_D(FBLv50MenuFollower);
    if (d->measureShowsZero)
        d->showMeasureCaption(true);
    if (d->setupWizardActive)
        d->wizardButton->setText(d->texts.text(d->texts.wizardCancel));
}

const FBLv50MenuPolicy &FBLv50MenuFollower::policy() const
{
    return d_func()->policy;
}

int FBLv50MenuFollower::currentMenu() const
{
    return d_func()->currentMenu;
}

int FBLv50MenuFollower::currentPoint() const
{
    return d_func()->currentPoint;
}

// Lets callers record a menu and point that no packet has reported yet.
void FBLv50MenuFollower::setCurrentMenuPoint(int menu, int point)
{
    Q_D(FBLv50MenuFollower);
    d->currentMenu = menu;
    d->currentPoint = point;
}

void FBLv50MenuFollower::setCurrentMenu(int menu)
{
    d_func()->currentMenu = menu;
}

bool FBLv50MenuFollower::receiverScanActive() const
{
    return d_func()->receiverScanActive;
}

// Set by the caller when a scan starts; followReceiverType and finishReceiverScan clear it.
void FBLv50MenuFollower::setReceiverScanActive(bool active)
{
    d_func()->receiverScanActive = active;
}

bool FBLv50MenuFollower::failsafeDialogShown() const
{
    return d_func()->failsafeDialogShown;
}

// Lets callers re-arm or suppress the last channel point's one-time handling.
void FBLv50MenuFollower::setFailsafeDialogShown(bool shown)
{
    d_func()->failsafeDialogShown = shown;
}

bool FBLv50MenuFollower::setupWizardActive() const
{
    return d_func()->setupWizardActive;
}
