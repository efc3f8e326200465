#ifndef FBLV50GOVERNORROWS_P_H
#define FBLV50GOVERNORROWS_P_H

#include "fblv50adjustpoints.h"
#include "fblv50formindex.h"
#include "fblv50governorrows.h"

#include <zvdataentry.h>

#include <QHash>
#include <QSet>
#include <QVector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

class FBLv50GovernorRowsPrivate
{
    Q_DECLARE_PUBLIC(FBLv50GovernorRows)

public:
    // A governor test point: its adjust button, the caption while open, and the cells that
    // must be shown for its labels to be seen.
    struct TestPoint
    {
        FBLv50AdjustPoints::Point point;
        const char *caption;
        QList<QWidget *> cells;
    };
    // A fine-tuning gain: its spin box and the bar beside it.
    struct Gain
    {
        quint16 id;
        QSpinBox *spinBox;
        QProgressBar *bar;
    };

    FBLv50GovernorRowsPrivate(FBLv50GovernorRows *q, const FBLv50FormIndex &form,
                              FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                              const FBLv50RowTexts &texts);

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return form.widget<T>(name);
    }

    void connectRows();
    void adjust(const TestPoint &test);
    void write(quint16 id, int value);
    void writeGearRatio();
    void showGearRatio(int ratio);
    void showGearRatioDefinition();
    void showGainDefinition(const Gain &gain);
    void showPosition(quint16 id, int value);
    const Gain *gain(quint16 id) const;

    FBLv50GovernorRows *q_ptr;
    const FBLv50FormIndex &form;
    FBLv50UnitMenu *unit;
    const FBLv50RowTexts &texts;
    FBLv50AdjustPoints adjustPoints;
    QLineEdit *gearRatio;
    QLabel *idlePosition;
    QLabel *fullThrottlePosition;
    QList<QWidget *> dividerFrames; // dividers 1 to 7
    QVector<TestPoint> testPoints;
    QVector<Gain> gains;
    // While the rows show the unit's values, the widgets' own notifications write nothing.
    bool showing = false;
    // What the unit defined and reported, shown again after a language change.
    QHash<quint16, ZVDataEntry> definitions;
    QSet<quint16> shownIds;
};

#endif // FBLV50GOVERNORROWS_P_H
