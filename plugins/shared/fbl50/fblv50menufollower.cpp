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

constexpr int ReceiverMenu = FBLv50Unit::ReceiverMenu;
constexpr int SetupMenu = FBLv50Unit::SetupMenu;

enum ReceiverType : qint8 { Satellite = 0, Standard = 1, Differential = 2, Advanced = 3 };

constexpr quint16 GovernorType = 3000;

constexpr qint8 NoChannel = -1;

const char Blue[] = "background-color: rgb(0, 0, 200)";
const char Red[] = "background-color: rgb(200, 0, 0)";
const char Neutral[] = "background-color: rgb(255, 255, 255)";

qint8 signedByte(const QByteArray &packet, int index)
{
    return qint8(packet.at(index));
}

qint16 signed16(const QByteArray &packet, int index)
{
    return qFromBigEndian<qint16>(packet.constData() + index);
}

void setStyle(QWidget *widget, const char *style)
{
    widget->setStyleSheet(QLatin1String(style));
}

void setVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// The teach-in points that report a channel: the row's label, and the skip button that
// stands for the point while its stick is optional.
struct ChannelPoint
{
    const char *label;
    const char *optionalWhileShown; // "Move stick!" only while this skip button is shown
    const char *showsAfterEntering; // the next point's skip button
};

const ChannelPoint ChannelPoints[] = {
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

} // namespace

FBLv50MenuFollowerPrivate::FBLv50MenuFollowerPrivate(FBLv50MenuFollower *q,
                                                                 const FBLv50FormIndex &form,
                                                                 FBLv50UnitMenu *unit,
                                                                 const FBLv50MenuTexts &texts)
    : q_ptr(q)
    , form(form)
    , unit(unit)
    , texts(texts)
{ }

FBLv50MenuFollower::FBLv50MenuFollower(const FBLv50FormIndex &form,
                                                   FBLv50UnitMenu *unit,
                                                   const FBLv50MenuTexts &texts,
                                                   QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50MenuFollowerPrivate(this, form, unit, texts))
{ }

FBLv50MenuFollower::~FBLv50MenuFollower() = default;

void FBLv50MenuFollower::menuStatusUpdated(const QByteArray *packet)
{
    Q_D(FBLv50MenuFollower);
    if (!packet || packet->size() < 3)
        return;
    const qint8 menu = signedByte(*packet, 1);
    const qint8 point = signedByte(*packet, 2);
    if (menu == ReceiverMenu)
        d->followReceiverMenu(*packet, point);
    else if (menu == SetupMenu)
        d->followSetupMenu(*packet, point);
}

void FBLv50MenuFollowerPrivate::followReceiverMenu(const QByteArray &packet, qint8 point)
{
    widget("frmControlOverviewBox")->setEnabled(true);
    for (QWidget *content : widgets({"frmSetupOverviewContent", "frmParameterOverviewContent",
                                     "frmParameterOverviewContent_2", "frmParameterOverviewBox_2",
                                     "frmParameterOverviewBox_3", "frmGovernorSetupBox"}))
        content->setEnabled(false);

    if (point == SignalInput) {
        followReceiverType(packet);
    } else if (point > SignalInput && point <= AttitudeChannel) {
        if (packet.size() >= 4)
            followChannel(packet, point);
    } else if (point == ThrottleFailsafe) {
        currentMenu = ReceiverMenu;
        currentPoint = ThrottleFailsafe;
        widget("pbSetFailsafe")->show();
        if (packet.size() >= 5)
            widget<QLabel>("lblThrottleFailsafe")->setText(QString::number(signed16(packet, 3)));
    }
}

void FBLv50MenuFollowerPrivate::followReceiverType(const QByteArray &packet)
{
    currentMenu = ReceiverMenu;
    currentPoint = SignalInput;
    // By the type byte's value.
    const QList<QWidget *> typeLabels
            = widgets({"lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeStd",
                       "lblControlSetup_rxTypeDi", "lblControlSetup_rxTypeAi"});
    for (QWidget *label : typeLabels)
        label->hide();
    if (packet.size() < 4)
        return;

    const qint8 type = signedByte(packet, 3);
    if (type < Satellite || type > Advanced) {
        if (receiverScanActive) {
            widget("pbScanRx")->setEnabled(true);
            receiverScanActive = false;
        }
        return;
    }
    typeLabels.at(type)->show();
    if (receiverScanActive && packet.size() >= 5 && packet.at(4) == 1)
        finishReceiverScan(type == Standard);
}

void FBLv50MenuFollowerPrivate::finishReceiverScan(bool standardReceiver)
{
    Q_Q(FBLv50MenuFollower);
    widget("pbScanRx")->setEnabled(true);
    receiverScanActive = false;
    const QList<QWidget *> governorTypes
            = widgets({"rbSetupGovType_noGov", "rbSetupGovType_E", "rbSetupGovType_N"});
    if (standardReceiver) {
        unit->exitCurrentMenu();
        // Before the reloads, so that the rows of a standard receiver stay empty.
        unit->setSingleLineReceiver(false);
        unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
        unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
        unit->reloadQuietly(GovernorType, GovernorType);
        for (QWidget *button : governorTypes)
            button->setEnabled(false);
        unit->setGovernorEnabled(false);
        widget<QLabel>("lblThrottleFailsafe")->clear();
        return;
    }
    unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
    unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
    unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    for (QWidget *button : governorTypes)
        button->setEnabled(true);
    emit q->receiverScanDialogRequested();
    unit->setSingleLineReceiver(true);
}

void FBLv50MenuFollowerPrivate::followChannel(const QByteArray &packet, qint8 point)
{
    Q_Q(FBLv50MenuFollower);
    const ChannelPoint &row = ChannelPoints[point];
    auto *label = widget<QLabel>(row.label);
    currentMenu = ReceiverMenu;
    currentPoint = point;

    const qint8 channel = signedByte(packet, 3);
    if (channel == NoChannel) {
        // A skipped optional channel keeps its "not used".
        if (!row.optionalWhileShown || !widget(row.optionalWhileShown)->isHidden())
            label->setText(texts.text(texts.moveStick));
        return;
    }
    if (point == AttitudeChannel) {
        if (failsafeDialogShown)
            return;
        failsafeDialogShown = true;
        label->setText(QString::number(channel + 1));
        for (QWidget *notice :
             widgets({"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                      "lbl_attitudeDeactivated_fm_3"}))
            notice->show();
        emit q->failsafeDialogRequested();
        return;
    }
    label->setText(QString::number(channel + 1));
    unit->enterMenuPoint(ReceiverMenu, uchar(point + 1));
    if (row.showsAfterEntering)
        widget(row.showsAfterEntering)->show();
    if (point + 1 == AttitudeChannel)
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
    const qint8 state = packet.size() >= 4 ? signedByte(packet, 3) : 0;
    switch (point) {
    case RudderLimits:
        if (packet.size() >= 4)
            followStickDirections({widget("frm_setupOverviewF_moveStick"),
                                   widget("frmSetupTailTravelLeft"),
                                   widget("frmSetupTailTravelRight"), widget("sbTailTravelLeft"),
                                   widget("sbTailTravelRight"), false},
                                  state);
        break;
    case CyclicThrow: {
        if (packet.size() < 4) {
            showMeasureCaption(false);
            lastMenuValue = 0;
            break;
        }
        showMeasureCaption(true);
        if (state != lastMenuValue) {
            lastMenuValue = state;
            followQualityMarker(state, widgets({"frame_36", "frame_35", "frame_30"}));
        }
        break;
    }
    case CollectivePitch:
        if (packet.size() >= 4)
            followStickDirections({widget("frm_setupOverviewK_moveStick"), widget("frame_82"),
                                   widget("frame_83"), widget("sb_pitchMin"), widget("sb_pitchMax"),
                                   false},
                                  state);
        break;
    case ServoLimit:
        if (packet.size() >= 4) {
            // A quality other than perfect or OK is "not good".
            followQualityMarker(state == 1 || state == 2 ? state : 3,
                                widgets({"frame_115", "frame_114", "frame_113"}));
        }
        break;
    case CyclicDirections:
        if (packet.size() >= 4)
            followStickDirections({widget("frm_setupOverviewM_moveStick"), widget("frame_54"),
                                   widget("frame_55"), nullptr, nullptr, true},
                                  state);
        break;
    case GovernorSensor:
        if (packet.size() >= 4)
            followGovernorSensor(packet, state);
        break;
    case GovernorIdle:
        followGovernorPosition(packet, widget<QLabel>("lbl_GovMenuB_value"),
                               widget("lbl_GovMenuB_positionOk"),
                               widget("lbl_GovMenuB_invalidPosition"));
        break;
    case GovernorFullThrottle:
        followGovernorPosition(packet, widget<QLabel>("lbl_GovMenuC_value"),
                               widget("lbl_GovMenuC_positionOk"),
                               widget("lbl_GovMenuC_invalidPosition"));
        break;
    case GovernorTransmitter:
        if (packet.size() >= 6)
            followGovernorTransmitter(packet, state);
        break;
    default:
        break;
    }
}

// State 1 marks the right, positive or forward frame blue, 2 the left, negative or backward
// one red, and 3 (where the point knows it) both; any other state asks the user to move the
// stick. A coloured frame's spin box loses its highlight.
void FBLv50MenuFollowerPrivate::followStickDirections(const StickDirections &point,
                                                            qint8 state)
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
    measureShowsZero = zero;
    widget<QAbstractButton>("pb_setupOverviewJZero")
            ->setText(texts.text(zero ? texts.zero : texts.measure));
}

// Markers by quality: 1 the first, 2 the second, 3 the third; any other hides them all.
void FBLv50MenuFollowerPrivate::followQualityMarker(qint8 state,
                                                          const QList<QWidget *> &markers)
{
    for (int i = 0; i < markers.size(); ++i)
        markers.at(i)->setVisible(state == i + 1);
}

void FBLv50MenuFollowerPrivate::followGovernorSensor(const QByteArray &packet, qint8 state)
{
    enum { Triggered = 1, Speed = 2 };
    auto *speed = widget<QLCDNumber>("lbl_eGovRpm");
    QWidget *noSignalFrame = widget("frame_84");
    QWidget *noSignal = widget("lbl_GovMenuA_noSignal");
    QWidget *triggered = widget("lbl_GovMenuA_sensorTriggered");
    switch (state) {
    case Triggered:
        setVisible({widget("frame_50"), triggered}, true);
        setVisible({speed, noSignalFrame, noSignal}, false);
        break;
    case Speed:
        // The speed follows in bytes 4-7; without them the display stays as it is.
        if (packet.size() < 8)
            break;
        speed->display(int(qFromBigEndian<quint32>(packet.constData() + 4)));
        setVisible({widget("frame_53"), speed}, true);
        setVisible({noSignalFrame, triggered, noSignal}, false);
        break;
    default:
        setVisible({noSignalFrame, noSignal}, true);
        setVisible({widget("frame_53"), widget("frame_50"), speed, triggered}, false);
        break;
    }
}

void FBLv50MenuFollowerPrivate::followGovernorPosition(const QByteArray &packet,
                                                             QLabel *value, QWidget *ok,
                                                             QWidget *invalid)
{
    const int position = packet.size() >= 6 ? signed16(packet, 4) : 0;
    if (position != lastMenuValue) {
        value->setText(QString::number(position));
        lastMenuValue = position;
    }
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

void FBLv50MenuFollowerPrivate::followGovernorTransmitter(const QByteArray &packet,
                                                                qint8 state)
{
    enum { MaximumSpeed = 1, SetSpeed = 2, Autorotation = 3 };
    const int speed = signed16(packet, 4);
    auto *maximum = widget<QLCDNumber>("lbl_GovMenuD_maxRpm");
    auto *set = widget<QLCDNumber>("lbl_GovMenuD_setRpm");
    QWidget *autorotation = widget("lbl_GovMenuD_autorotation");
    QWidget *deactivated = widget("lbl_GovMenuD_deactivated");
    QWidget *off = widget("frame_40");
    switch (state) {
    case MaximumSpeed:
        maximum->display(speed);
        setVisible({widget("frame_39"), maximum}, true);
        setVisible({off, set, autorotation, deactivated}, false);
        break;
    case SetSpeed:
        set->display(speed);
        setVisible({widget("frame_38"), set}, true);
        setVisible({off, maximum, autorotation, deactivated}, false);
        break;
    case Autorotation:
        setVisible({widget("frame_37"), autorotation}, true);
        setVisible({off, maximum, set, deactivated}, false);
        break;
    default:
        setVisible({off, widget("frame_37"), widget("frame_38"), widget("frame_39"), deactivated},
                   true);
        setVisible({maximum, set, autorotation}, false);
        break;
    }
}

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
    for (const QPointer<QWidget> &widget : d_func()->activeMenuItems)
        items << widget.data();
    return items;
}

void FBLv50MenuFollower::hideAdjustmentPointLabels()
{
    Q_D(FBLv50MenuFollower);
    const QList<QWidget *> hidden = d->widgets(
            {"lblControlSetup_rxTypeStd", "lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeDi",
             "lblControlSetup_rxTypeAi", "pb_skipAuxChannel", "pb_skipGovChannel",
             "pb_skipAttChannel", "pbSetFailsafe",
             // governor indicators
             "frame_84", "frame_53", "frame_50", "frame_44", "frame_46", "frame_45", "frame_47",
             "frame_40", "frame_37", "frame_38", "frame_39", "lbl_GovMenuA_noSignal", "lbl_eGovRpm",
             "lbl_GovMenuA_sensorTriggered", "lbl_GovMenuB_invalidPosition",
             "lbl_GovMenuB_positionOk", "lbl_GovMenuC_invalidPosition", "lbl_GovMenuC_positionOk",
             "lbl_GovMenuD_deactivated", "lbl_GovMenuD_autorotation", "lbl_GovMenuD_setRpm",
             "lbl_GovMenuD_maxRpm",
             // Basic Setup markers
             "frame_30", "frame_35", "frame_36", "frame_113", "frame_114", "frame_115", "frame_54",
             "frame_55",
             // parameter points and stick notices
             "frmParameterOverviewM1", "frmParameterOverviewM2", "frmParameterOverviewM3",
             "frmParameterOverviewJ1_2", "frmParameterOverviewJ2_2", "frmParameterOverviewJ3_2",
             "frame_104", "frame_102", "frame_103", "frm_setupOverviewK_moveStick",
             "frm_setupOverviewM_moveStick", "frm_setupOverviewF_moveStick"});
    for (QWidget *widget : hidden)
        widget->hide();
    const QList<QWidget *> disabled = d->widgets(
            {"frmSetupTailTravelLeft", "frmSetupTailTravelRight", "frame_25", "frame_27",
             "frame_28", "frame_29", "frame_82", "frame_83", "frmSetupOverviewI1",
             "frmSetupOverviewI2", "frmSetupOverviewI3", "frmSetupOverviewI0"});
    for (QWidget *widget : disabled)
        widget->setEnabled(false);
}

void FBLv50MenuFollower::toggleSetupWizard()
{
    Q_D(FBLv50MenuFollower);
    d->unit->exitCurrentMenu();
    clearActiveMenuItemsList();
    const bool wasRunning = d->setupWizardActive;
    for (QWidget *step :
         d->widgets({"pbAdjust_SetupMenu_E", "pbAdjust_SetupMenu_H", "pbAdjust_SetupMenu_I",
                     "pbAdjust_SetupMenu_J", "pb_setupOverviewJZero", "pbAdjust_SetupMenu_K",
                     "pbAdjust_SetupMenu_L", "pbAdjust_SetupMenu_M"}))
        step->setVisible(wasRunning);
    auto *wizard = d->widget<QAbstractButton>("pb_setupwizard");
    if (wasRunning) {
        wizard->setText(d->texts.text(d->texts.wizardStart));
        d->currentMenu = 0;
        d->setupWizardActive = false;
        return;
    }
    wizard->setText(d->texts.text(d->texts.wizardCancel));
    QWidget *firstStep = d->widget("pbAdjust_SetupMenu_A");
    firstStep->show();
    addActiveMenuItem(firstStep);
    d->currentMenu = SetupMenu;
    d->currentPoint = 0;
    d->setupWizardActive = true;
}

void FBLv50MenuFollower::toggleMeasureCaption()
{
    Q_D(FBLv50MenuFollower);
    d->showMeasureCaption(!d->measureShowsZero);
}

void FBLv50MenuFollower::retranslate()
{
    Q_D(FBLv50MenuFollower);
    if (d->measureShowsZero)
        d->showMeasureCaption(true);
    if (d->setupWizardActive)
        d->widget<QAbstractButton>("pb_setupwizard")->setText(d->texts.text(d->texts.wizardCancel));
}

int FBLv50MenuFollower::currentMenu() const
{
    return d_func()->currentMenu;
}

int FBLv50MenuFollower::currentPoint() const
{
    return d_func()->currentPoint;
}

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

void FBLv50MenuFollower::setReceiverScanActive(bool active)
{
    d_func()->receiverScanActive = active;
}

bool FBLv50MenuFollower::failsafeDialogShown() const
{
    return d_func()->failsafeDialogShown;
}

void FBLv50MenuFollower::setFailsafeDialogShown(bool shown)
{
    d_func()->failsafeDialogShown = shown;
}

bool FBLv50MenuFollower::setupWizardActive() const
{
    return d_func()->setupWizardActive;
}
