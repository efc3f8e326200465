#ifndef TYPLUSFBLV50RECEIVERTEACHIN_P_H
#define TYPLUSFBLV50RECEIVERTEACHIN_P_H

#include "typlusfblv50formindex.h"
#include "typlusfblv50menutexts.h"
#include "typlusfblv50receiverteachin.h"

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;

class TYPlusFBLv50ReceiverTeachInPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50ReceiverTeachIn)

public:
    TYPlusFBLv50ReceiverTeachInPrivate(TYPlusFBLv50ReceiverTeachIn *q, const FBLv50FormIndex &form,
                                       TYPlusFBLv50UnitMenu *unit,
                                       TYPlusFBLv50MenuFollower *follower,
                                       const TYPlusFBLv50MenuTexts &texts);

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

    TYPlusFBLv50ReceiverTeachIn *q_ptr;
    const FBLv50FormIndex &form;
    TYPlusFBLv50UnitMenu *unit;
    TYPlusFBLv50MenuFollower *follower;
    const TYPlusFBLv50MenuTexts &texts;
    QPointer<QDialog> dialog;
};

#endif // TYPLUSFBLV50RECEIVERTEACHIN_P_H
