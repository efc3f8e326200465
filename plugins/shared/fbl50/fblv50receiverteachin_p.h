#ifndef FBLV50RECEIVERTEACHIN_P_H
#define FBLV50RECEIVERTEACHIN_P_H

#include "fblv50formindex.h"
#include "fblv50menutexts.h"
#include "fblv50receiverteachin.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;

class FBLv50ReceiverTeachInPrivate
{
    Q_DECLARE_PUBLIC(FBLv50ReceiverTeachIn)

public:
    FBLv50ReceiverTeachInPrivate(FBLv50ReceiverTeachIn *q, const FBLv50FormIndex &form,
                                       FBLv50UnitMenu *unit,
                                       FBLv50MenuFollower *follower,
                                       const FBLv50MenuTexts &texts);

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return form.widget<T>(name);
    }
    QList<QLabel *> channelLabels() const;
    bool inTeachIn(int point) const;
    void setSkipBit(int bit);
    void markNotUsed(const char *label, const char *skipButton);
    // A new dialog on the tab widget, in place of the one open before.
    QDialog *newDialog();
    // The teach-in has ended on the unit: read back what it changed.
    void leaveTeachIn();

    FBLv50ReceiverTeachIn *q_ptr;
    const FBLv50FormIndex &form;
    FBLv50UnitMenu *unit;
    FBLv50MenuFollower *follower;
    const FBLv50MenuTexts &texts;
    QPointer<QDialog> dialog;
};

#endif // FBLV50RECEIVERTEACHIN_P_H
