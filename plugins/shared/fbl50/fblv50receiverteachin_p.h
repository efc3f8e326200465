#ifndef FBLV50RECEIVERTEACHIN_P_H
#define FBLV50RECEIVERTEACHIN_P_H

#include "fblv50menutexts.h"
#include "fblv50receiverteachin.h"

#include <QList>
#include <QPointer>

class QLabel;
class QTabWidget;
class QWidget;

class FBLv50ReceiverTeachInPrivate
{
    Q_DECLARE_PUBLIC(FBLv50ReceiverTeachIn)

public:
    FBLv50ReceiverTeachInPrivate(FBLv50ReceiverTeachIn *q, const FBLv50FormIndex &form,
                                 FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                                 const FBLv50MenuTexts &texts,
                                 const FBLv50ReceiverTeachIn::Dialogs &dialogs);

    bool inTeachIn(int point) const;
    void setSkipBit(int bit);
    void markNotUsed(QLabel *label, QWidget *skipButton);
    // A new dialog on the tab widget, in place of the one open before.
    QDialog *newDialog();
    // The teach-in has ended on the unit: read back what it changed.
    void leaveTeachIn();

    FBLv50ReceiverTeachIn *q_ptr;
    FBLv50UnitMenu *unit;
    FBLv50MenuFollower *follower;
    const FBLv50MenuTexts &texts;
    const FBLv50ReceiverTeachIn::Dialogs dialogs;
    QPointer<QDialog> dialog;

    // The form's widgets, found when the teach-in is built.
    QTabWidget *tabWidget;
    QWidget *scanButton;
    QWidget *failsafeButton;
    QWidget *skipAux;
    QWidget *skipGovernor;
    QWidget *skipAttitude;
    QLabel *auxChannel;
    QLabel *governorChannel;
    QLabel *attitudeChannel;
    QList<QLabel *> channelLabels; // every channel of the map, pitch to attitude
    QLabel *throttleFailsafe;
    QList<QWidget *> attitudeNotices;
};

#endif // FBLV50RECEIVERTEACHIN_P_H
