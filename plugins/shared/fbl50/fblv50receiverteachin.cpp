#include "fblv50receiverteachin.h"

#include "fblv50menufollower.h"
#include "fblv50receivermenu.h"
#include "fblv50receiverteachin_p.h"
#include "fblv50unitmenu.h"
#include <forms/ZVFailsafeDialog.h>
#include <forms/ZVRxScanDialog.h>

#include <zvfontincrements.h>

#include <QDialog>
#include <QLabel>
#include <QTabWidget>

using namespace FBLv50ReceiverMenu;

FBLv50ReceiverTeachInPrivate::FBLv50ReceiverTeachInPrivate(
        FBLv50ReceiverTeachIn *q, const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
        FBLv50MenuFollower *follower, const FBLv50MenuTexts &texts)
    : q_ptr(q)
    , form(form)
    , unit(unit)
    , follower(follower)
    , texts(texts)
{ }

QList<QLabel *> FBLv50ReceiverTeachInPrivate::channelLabels() const
{
    QList<QLabel *> labels;
    for (const char *name :
         {"lblControlPitchChannel", "lblControlAileronChannel", "lblControlElevatorChannel",
          "lblControlRudderChannel", "lblControlGyroChannel", "lblControlThrottleChannel",
          "lblControlAuxChannel", "lblControlGovernorChannel", "lblControlAttitudeChannel"})
        labels << widget<QLabel>(name);
    return labels;
}

bool FBLv50ReceiverTeachInPrivate::inTeachIn(int point) const
{
    return follower->currentMenu() == Menu && follower->currentPoint() == point;
}

// Outside the teach-in a skip is a pending change like any other.
void FBLv50ReceiverTeachInPrivate::setSkipBit(int bit)
{
    unit->setValue(FunctionSkipped, unit->currentValue(FunctionSkipped) | bit);
}

void FBLv50ReceiverTeachInPrivate::markNotUsed(const char *label, const char *skipButton)
{
    widget<QLabel>(label)->setText(texts.text(texts.notUsed));
    widget(skipButton)->hide();
}

QDialog *FBLv50ReceiverTeachInPrivate::newDialog()
{
    if (dialog)
        dialog->close();
    dialog = new QDialog(widget<QTabWidget>("tabWidget"), Qt::Dialog | Qt::FramelessWindowHint);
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
    follower->setCurrentMenu(0);
    unit->reloadQuietly(ChannelMapFirst, ChannelMapLast, ChannelMapBlock);
    unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
}

FBLv50ReceiverTeachIn::FBLv50ReceiverTeachIn(const FBLv50FormIndex &form,
                                                         FBLv50UnitMenu *unit,
                                                         FBLv50MenuFollower *follower,
                                                         const FBLv50MenuTexts &texts,
                                                         QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50ReceiverTeachInPrivate(this, form, unit, follower, texts))
{
    connect(follower, &FBLv50MenuFollower::receiverScanDialogRequested, this,
            &FBLv50ReceiverTeachIn::showReceiverScanDialog);
    connect(follower, &FBLv50MenuFollower::failsafeDialogRequested, this,
            &FBLv50ReceiverTeachIn::showSetFailsafeDialog);
}

FBLv50ReceiverTeachIn::~FBLv50ReceiverTeachIn()
{
    Q_D(FBLv50ReceiverTeachIn);
    delete d->dialog;
}

void FBLv50ReceiverTeachIn::scan()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (d->follower->receiverScanActive())
        return;
    d->follower->clearActiveMenuItemsList();
    if (!d->unit->enterMenuPoint(Menu, SignalInput))
        return;
    d->follower->setReceiverScanActive(d->unit->startReceiverScan());
    if (!d->follower->receiverScanActive())
        return;
    d->widget("pbScanRx")->setEnabled(false);
    for (const char *button :
         {"pb_skipAuxChannel", "pb_skipAttChannel", "pb_skipGovChannel", "pbSetFailsafe"})
        d->widget(button)->hide();
    for (QLabel *label : d->channelLabels())
        label->clear();
    d->widget<QLabel>("lblThrottleFailsafe")->clear();
}

void FBLv50ReceiverTeachIn::setFailsafe()
{
    Q_D(FBLv50ReceiverTeachIn);
    d->leaveTeachIn();
    d->widget("pbSetFailsafe")->hide();
}

void FBLv50ReceiverTeachIn::skipAuxChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(AuxChannel)) {
        d->setSkipBit(AuxSkipped);
        return;
    }
    if (!d->unit->enterMenuPoint(Menu, GovernorChannel))
        return;
    d->markNotUsed("lblControlAuxChannel", "pb_skipAuxChannel");
    d->widget("pb_skipGovChannel")->show();
}

void FBLv50ReceiverTeachIn::skipGovernorChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(GovernorChannel)) {
        d->setSkipBit(GovernorSkipped);
        return;
    }
    d->markNotUsed("lblControlGovernorChannel", "pb_skipGovChannel");
    d->unit->enterMenuPoint(Menu, AttitudeChannel);
    d->widget("pb_skipAttChannel")->show();
    d->follower->setFailsafeDialogShown(false);
}

void FBLv50ReceiverTeachIn::skipAttitudeChannel()
{
    Q_D(FBLv50ReceiverTeachIn);
    if (!d->inTeachIn(AttitudeChannel)) {
        d->setSkipBit(AttitudeSkipped);
        return;
    }
    d->markNotUsed("lblControlAttitudeChannel", "pb_skipAttChannel");
    // Without a channel of its own AttitudeControl shares one: its notices go.
    for (const char *notice : {"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                               "lbl_attitudeDeactivated_fm_3"})
        d->widget(notice)->hide();
    showSetFailsafeDialog();
}

void FBLv50ReceiverTeachIn::showReceiverScanDialog()
{
    Q_D(FBLv50ReceiverTeachIn);
    QDialog *dialog = d->newDialog();
    Ui_ZVRxScanDialog ui;
    ui.setupUi(dialog);
    zvRaiseFontPointSizes(dialog);
    for (QPushButton *button : {ui.pushButton, ui.okButton, ui.cancelButton})
        connect(button, &QPushButton::clicked, dialog, &QDialog::close);
    connect(ui.pushButton, &QPushButton::clicked, this,
            &FBLv50ReceiverTeachIn::teachChannels);
    connect(ui.okButton, &QPushButton::clicked, this,
            &FBLv50ReceiverTeachIn::loadDefaultChannels);
    connect(ui.cancelButton, &QPushButton::clicked, this,
            &FBLv50ReceiverTeachIn::showSetFailsafeDialog);
    dialog->show();
}

void FBLv50ReceiverTeachIn::showSetFailsafeDialog()
{
    Q_D(FBLv50ReceiverTeachIn);
    d->unit->reloadQuietly(ThrottleFailSafeValue, ThrottleFailSafeValue);
    QDialog *dialog = d->newDialog();
    Ui_ZVFailsafeDialog ui;
    ui.setupUi(dialog);
    zvRaiseFontPointSizes(dialog);
    for (QPushButton *button : {ui.okButton, ui.cancelButton})
        connect(button, &QPushButton::clicked, dialog, &QDialog::close);
    connect(ui.okButton, &QPushButton::clicked, this, &FBLv50ReceiverTeachIn::teachFailsafe);
    connect(ui.cancelButton, &QPushButton::clicked, this,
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
    for (QLabel *label : d->channelLabels())
        label->clear();
    d->unit->enterMenuPoint(Menu, Pitch);
}

void FBLv50ReceiverTeachIn::loadDefaultChannels()
{
    Q_D(FBLv50ReceiverTeachIn);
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
    d_func()->leaveTeachIn();
}
