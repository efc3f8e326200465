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
                                    FBLv50UnitMenu *unit, const FBLv50MenuTexts &texts);

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return form.widget<T>(name);
    }
    QList<QWidget *> widgets(std::initializer_list<const char *> names) const
    {
        return form.widgets(names);
    }

    void followReceiverMenu(const QByteArray &packet, qint8 point);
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
    void followGovernorPosition(const QByteArray &packet, QLabel *value, QWidget *ok,
                                QWidget *invalid);
    void followGovernorTransmitter(const QByteArray &packet, qint8 state);
    void showMeasureCaption(bool zero);

    FBLv50MenuFollower *q_ptr;
    const FBLv50FormIndex &form;
    FBLv50UnitMenu *unit;
    const FBLv50MenuTexts &texts;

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
