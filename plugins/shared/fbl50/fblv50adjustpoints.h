#ifndef FBLV50ADJUSTPOINTS_H
#define FBLV50ADJUSTPOINTS_H

#include <QList>
#include <QPointer>

class QAbstractButton;
class QWidget;
class FBLv50MenuFollower;
class FBLv50UnitMenu;
struct FBLv50RowTexts;

// Opens and leaves the unit's setup-menu points for the adjust buttons of a setup page's rows,
// keeping the widgets each point switched on with the menu following.
class FBLv50AdjustPoints
{
public:
    // A setup-menu point and the widgets of its row.
    struct Point
    {
        QAbstractButton *button;
        int point;
        // Enabled when the unit opens the point, disabled when it refuses.
        QList<QWidget *> inputs;
        // Switched on while the point is open, put back with the inputs.
        QList<QWidget *> indicators;
    };

    FBLv50AdjustPoints(FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                       const FBLv50RowTexts &texts);

    // Puts back the widgets the last point switched on.
    void clear();
    bool isOpen(const Point &point) const;
    // The unit leaves its menu.
    void leave();
    // False when the unit refuses the point; the button then keeps its caption.
    bool open(const Point &point, const char *caption);
    // The caption of the open point's button again, in the current language.
    void retranslate();

private:
    FBLv50UnitMenu *m_unit;
    FBLv50MenuFollower *m_follower;
    const FBLv50RowTexts &m_texts;
    QPointer<QAbstractButton> m_captioned;
    const char *m_caption = nullptr;
};

#endif // FBLV50ADJUSTPOINTS_H
