/*
 * Runs the unit's receiver teach-in from a setup page: the scan, the skipping of the aux, governor
 * and AttitudeControl channels, the default channel map and the throttle failsafe. The menu
 * follower tracks the unit's menu point. Its receiverScanDialogRequested and
 * failsafeDialogRequested signals open the scan and failsafe dialogs, whose buttons move the unit
 * between receiver-menu points through FBLv50UnitMenu. newDialog closes any open dialog before it
 * builds the next one. Leaving the teach-in exits the unit's menu, resets the follower's menu and
 * quietly reloads the channel map, the skipped functions and the failsafe value.
 */
#include "fblv50receiverteachin.h"

#include "fblv50formindex.h"
#include "fblv50menufollower.h"
#include "fblv50receivermenu.h"
#include "fblv50receiverteachin_p.h"
#include "fblv50unitmenu.h"

#include <zvfontincrements.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>

using namespace FBLv50ReceiverMenu;

// All widgets are looked up by object name in the page's form.
FBLv50ReceiverTeachInPrivate::FBLv50ReceiverTeachInPrivate(
        FBLv50ReceiverTeachIn *q, const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
        FBLv50MenuFollower *follower, const FBLv50MenuTexts &texts,
        const FBLv50ReceiverTeachIn::Dialogs &dialogs)
    : q_ptr(q)
    , unit(unit)
    , follower(follower)
    , texts(texts)
    , dialogs(dialogs)
    , tabWidget(form.widget<QTabWidget>("tabWidget"))
    , scanButton(form.widget("pbScanRx"))
    , failsafeButton(form.widget("pbSetFailsafe"))
    , skipAux(form.widget("pb_skipAuxChannel"))
    , skipGovernor(form.widget("pb_skipGovChannel"))
    , skipAttitude(form.widget("pb_skipAttChannel"))
    , auxChannel(form.widget<QLabel>("lblControlAuxChannel"))
    , governorChannel(form.widget<QLabel>("lblControlGovernorChannel"))
    , attitudeChannel(form.widget<QLabel>("lblControlAttitudeChannel"))
    , throttleFailsafe(form.widget<QLabel>("lblThrottleFailsafe"))
    , attitudeNotices(form.widgets({"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                                    "lbl_attitudeDeactivated_fm_3"}))
{
    // The six main channel labels come first, then aux, governor and AttitudeControl, so
    // channelLabels holds nine labels that are cleared together.
    for (const char *name :
         {"lblControlPitchChannel", "lblControlAileronChannel", "lblControlElevatorChannel",
          "lblControlRudderChannel", "lblControlGyroChannel", "lblControlThrottleChannel"})
        channelLabels << form.widget<QLabel>(name);
    channelLabels << auxChannel << governorChannel << attitudeChannel;
}

bool FBLv50ReceiverTeachInPrivate::inTeachIn(int point) const
{
    // True only while the follower sees the unit at this receiver-menu point.
    return follower->currentMenu() == Menu && follower->currentPoint() == point;
}

// Outside the teach-in a skip is a pending change like any other.
void FBLv50ReceiverTeachInPrivate::setSkipBit(int bit)
{
    // ORs the bit into the unit's current mask; for example, a mask of 0x1 with GovernorSkipped
    // becomes 0x3.
    unit->setValue(FunctionSkipped, unit->currentValue(FunctionSkipped) | bit);
}

void FBLv50ReceiverTeachInPrivate::markNotUsed(QLabel *label, QWidget *skipButton)
{
    // The label gets the translated not-used text and the skip button hides, so the same channel
    // cannot be skipped twice.
    label->setText(texts.text(texts.notUsed));
    skipButton->hide();
}

QDialog *FBLv50ReceiverTeachInPrivate::newDialog()
{
    // Closing a dialog that is still open also schedules its deletion through WA_DeleteOnClose.
    if (dialog)
        dialog->close();
    // A modal, frameless, translucent dialog parented to the tab widget; the family's builder
    // fills it.
    dialog = new QDialog(tabWidget, Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    dialog->setAttribute(Qt::WA_NoSystemBackground);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

// The unit has changed the channel map, the skipped functions and the failsafe position.
void FBLv50ReceiverTeachInPrivate::leaveTeachIn()
{
    unit->exitCurrentMenu();
    // Menu 0 tells the follower that no menu is open any more.
    follower->setCurrentMenu(0);
    // The channel map is reloaded as one block of 16 ids, 2010 to 2025.
    unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
    unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
}

FBLv50ReceiverTeachIn::FBLv50ReceiverTeachIn(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                                             FBLv50MenuFollower *follower,
                                             const FBLv50MenuTexts &texts, const Dialogs &dialogs,
                                             QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50ReceiverTeachInPrivate(this, form, unit, follower, texts, dialogs))
{
    connect(follower, &FBLv50MenuFollower::receiverScanDialogRequested, this,
            &FBLv50ReceiverTeachIn::showReceiverScanDialog);
    connect(follower, &FBLv50MenuFollower::failsafeDialogRequested, this,
            &FBLv50ReceiverTeachIn::showSetFailsafeDialog);
}

FBLv50ReceiverTeachIn::~FBLv50ReceiverTeachIn()
{
    Q_D(FBLv50ReceiverTeachIn);
    // A dialog still open is deleted with the teach-in.
    delete d->dialog;
}

void FBLv50ReceiverTeachIn::scan()
{
    Q_D(FBLv50ReceiverTeachIn);
    // A scan that is already running is not started again.
    if (d->follower->receiverScanActive())
        return;
    // The widgets of the last adjust step are put back before the unit enters the signal-input
    // point.
    d->follower->clearActiveMenuItemsList();
    if (!d->unit->enterMenuPoint(Menu, SignalInput))
        return;
    // The follower holds the scan flag. A refused start leaves the page's buttons and labels as
    // they were.
    d->follower->setReceiverScanActive(d->unit->startReceiverScan());
    if (!d->follower->receiverScanActive())
        return;
    d->scanButton->setEnabled(false);
    // The skip and failsafe buttons hide and the channel and failsafe labels clear until the
    // follower reports new channels.
    for (QWidget *button : {d->skipAux, d->skipAttitude, d->skipGovernor, d->failsafeButton})
        button->hide();
    for (QLabel *label : qAsConst(d->channelLabels))
        label->clear();
    d->throttleFailsafe->clear();
}

void FBLv50ReceiverTeachIn::setFailsafe()
{
    Q_D(FBLv50ReceiverTeachIn);
    // Leaving reloads the failsafe position along with the channel map, and then the button hides.
    d->leaveTeachIn();
    d->failsafeButton->hide();
}

void FBLv50ReceiverTeachIn::skipAuxChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(AuxChannel)) {
        d->setSkipBit(AuxSkipped);
        return;
    }
    // The unit must accept the move to the governor point; only then is aux shown as not used and
    // the governor skip offered.
    if (!d->unit->enterMenuPoint(Menu, GovernorChannel))
        return;
    d->markNotUsed(d->auxChannel, d->skipAux);
    d->skipGovernor->show();
}

void FBLv50ReceiverTeachIn::skipGovernorChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(GovernorChannel)) {
        d->setSkipBit(GovernorSkipped);
        return;
    }
    // The label is marked before the move here, and the move's result is not checked.
    d->markNotUsed(d->governorChannel, d->skipGovernor);
    d->unit->enterMenuPoint(Menu, AttitudeChannel);
    d->skipAttitude->show();
    // Clearing the flag lets the follower raise the failsafe dialog once the AttitudeControl point
    // takes a channel.
    d->follower->setFailsafeDialogShown(false);
}

void FBLv50ReceiverTeachIn::skipAttitudeChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(AttitudeChannel)) {
        d->setSkipBit(AttitudeSkipped);
        return;
    }
    d->markNotUsed(d->attitudeChannel, d->skipAttitude);
    // Without a channel of its own AttitudeControl shares one: its notices go.
    for (QWidget *notice : qAsConst(d->attitudeNotices))
        notice->hide();
    // Skipping the last channel point goes straight on to the failsafe step.
    showSetFailsafeDialog();
}

void FBLv50ReceiverTeachIn::showReceiverScanDialog()
{
    Q_D(FBLv50ReceiverTeachIn);
    QDialog *dialog = d->newDialog();
    // The family's builder fills the dialog and returns its teach, defaults and cancel buttons.
    const Dialogs::ScanButtons buttons = d->dialogs.buildScanDialog(dialog);
    zvRaiseFontPointSizes(dialog);
    // These close connections come first, so each button closes the dialog before its own action
    // runs.
    for (QAbstractButton *button : {buttons.teach, buttons.defaults, buttons.cancel})
        connect(button, &QAbstractButton::clicked, dialog, &QDialog::close);
    connect(buttons.teach, &QAbstractButton::clicked, this, &FBLv50ReceiverTeachIn::teachChannels);
    connect(buttons.defaults, &QAbstractButton::clicked, this,
            &FBLv50ReceiverTeachIn::loadDefaultChannels);
    // Cancelling the scan dialog moves straight on to the failsafe dialog.
    connect(buttons.cancel, &QAbstractButton::clicked, this,
            &FBLv50ReceiverTeachIn::showSetFailsafeDialog);
    dialog->show();
}

void FBLv50ReceiverTeachIn::showSetFailsafeDialog()
{
    Q_D(FBLv50ReceiverTeachIn);
    // The failsafe value is reloaded before the dialog shows, so the page holds the unit's current
    // position.
    d->unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    QDialog *dialog = d->newDialog();
    const Dialogs::FailsafeButtons buttons = d->dialogs.buildFailsafeDialog(dialog);
    zvRaiseFontPointSizes(dialog);
    for (QAbstractButton *button : {buttons.ok, buttons.cancel})
        connect(button, &QAbstractButton::clicked, dialog, &QDialog::close);
    // OK enters the failsafe point so the unit can take the position; cancel leaves the teach-in.
    connect(buttons.ok, &QAbstractButton::clicked, this, &FBLv50ReceiverTeachIn::teachFailsafe);
    connect(buttons.cancel, &QAbstractButton::clicked, this,
            &FBLv50ReceiverTeachIn::cancelFailsafe);
    dialog->show();
}

QDialog *FBLv50ReceiverTeachIn::openDialog() const
{
    return d_func()->dialog;
}

void FBLv50ReceiverTeachIn::teachChannels()
{
    Q_D(FBLv50ReceiverTeachIn);
    for (QLabel *label : qAsConst(d->channelLabels))
        label->clear();
    // Teaching starts at the pitch point, and the follower fills the cleared labels as the unit's
    // packets arrive.
    d->unit->enterMenuPoint(Menu, Pitch);
}

void FBLv50ReceiverTeachIn::loadDefaultChannels()
{
    Q_D(FBLv50ReceiverTeachIn);
    // The unit resets the signal-input point. The channel map and skipped functions are then
    // reloaded, and the failsafe step follows as it does after a scan.
    d->unit->resetMenuPoint(Menu, SignalInput);
    d->unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
    d->unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
    showSetFailsafeDialog();
}

void FBLv50ReceiverTeachIn::teachFailsafe()
{
    d_func()->unit->enterMenuPoint(Menu, ThrottleFailsafe);
}

void FBLv50ReceiverTeachIn::cancelFailsafe()
{
    // Cancel leaves without entering the failsafe point, but it still reloads every value the
    // teach-in may have changed.
    d_func()->leaveTeachIn();
}
