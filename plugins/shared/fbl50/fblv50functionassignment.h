#ifndef FBLV50FUNCTIONASSIGNMENT_H
#define FBLV50FUNCTIONASSIGNMENT_H

#include <QList>
#include <QObject>

class FBLv50FormIndex;
class FBLv50MenuFollower;
class FBLv50UnitMenu;
class QLabel;
class QWidget;
struct FBLv50MenuTexts;

// The function assignment of a setup page's Control Setup tab, where the unit's menu 1 holds
// only the governor channel (point 0) and the AttitudeControl channel (point 1): Start and
// the two skip buttons. The unit's progress comes in through the menu following. When the
// assignment ends the page reads back what the unit stored, so that later skips outside the
// menu build on the unit's bits, not on stale ones.
class FBLv50FunctionAssignment : public QObject
{
    Q_OBJECT

public:
    FBLv50FunctionAssignment(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                             FBLv50MenuFollower *follower, const FBLv50MenuTexts &texts,
                             QObject *parent = nullptr);

    void start();
    // At its point a skip moves the unit on; elsewhere it marks the function not used as a
    // pending change.
    void skipGovernorChannel();
    void skipAttitudeChannel();

private:
    bool atPoint(int point) const;
    void markNotUsed(QLabel *label, QWidget *skipButton);
    void setSkipBit(int bit);
    // Takes the unit out of menu 1 and reads back the channels and skipped functions.
    void leave();

    FBLv50UnitMenu *m_unit;
    FBLv50MenuFollower *m_follower;
    const FBLv50MenuTexts &m_texts;
    QLabel *m_governorChannel;
    QLabel *m_attitudeChannel;
    QWidget *m_skipGovernor;
    QWidget *m_skipAttitude;
    QList<QWidget *> m_attitudeNotices;
};

#endif // FBLV50FUNCTIONASSIGNMENT_H
