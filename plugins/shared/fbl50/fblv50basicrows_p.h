#ifndef FBLV50BASICROWS_P_H
#define FBLV50BASICROWS_P_H

#include "fblv50adjustpoints.h"
#include "fblv50basicrows.h"
#include "fblv50formindex.h"

#include <QHash>
#include <QMap>

class QAbstractButton;
class QButtonGroup;
class QSpinBox;

class FBLv50BasicRowsPrivate
{
    Q_DECLARE_PUBLIC(FBLv50BasicRows)

public:
    // A parameter's range and default from its definition.
    struct Range
    {
        int minimum = 0;
        int maximum = 0;
        int defaultValue = 0;
    };

    FBLv50BasicRowsPrivate(FBLv50BasicRows *q, const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                           FBLv50MenuFollower *follower, const FBLv50RowTexts &texts);

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return form.widget<T>(name);
    }

    void connectRows();
    void connectAdjustSteps();
    void write(quint16 id, int value);

    // The adjust buttons of rows E and H to M, and the wizard's steps without a point.
    void adjust(QChar row);
    void wizardStep(QChar row);
    void measureOrZero();
    void applyFourthServoRule(QChar row);

    void showOption(const char *group, int value);
    void showSpinBox(QSpinBox *spinBox, const ZVDataEntry &entry);
    void markStoredOption(const QList<QWidget *> &frames, const QList<int> &values,
                          const ZVDataEntry &entry);
    void showCyclicDirections(const ZVDataEntry &entry);
    void showRudderDirection(const ZVDataEntry &entry);
    // Which limit box shows which limit follows the rudder direction (1 normal).
    QSpinBox *limitBox(quint16 id, int direction) const;
    void showLimit(QSpinBox *box, quint16 id);
    void applyLimitRange(QSpinBox *box, quint16 id);
    void showRangeToolTip(quint16 id);
    void applyPulseRule();
    QSpinBox *spinBox(quint16 id) const;

    FBLv50BasicRows *q_ptr;
    const FBLv50FormIndex &form;
    FBLv50UnitMenu *unit;
    FBLv50MenuFollower *follower;
    const FBLv50RowTexts &texts;
    FBLv50AdjustPoints adjustPoints;
    // The form's widgets that only showing a value or an adjust step uses.
    QList<QWidget *> sensorSwapFrames;      // options 0 to 7
    QList<QWidget *> governorTypeFrames;    // off, electric, nitro
    QList<QWidget *> rudderDirectionFrames; // normal, reversed
    QWidget *narrowPulseFrequency;
    // CH7, the fourth swash servo: used only with a ratio.
    QWidget *fourthServoLabel;
    QWidget *fourthServoTrim;
    QWidget *fourthServoDirection;
    // While the rows show the unit's values, the widgets' own notifications write nothing.
    bool showing = false;
    QHash<quint16, Range> ranges;
    QMap<QChar, FBLv50AdjustPoints::Point> points;
};

#endif // FBLV50BASICROWS_P_H
