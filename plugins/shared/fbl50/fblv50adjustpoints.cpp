/*
 * Drives one setup-menu point at a time on the unit and mirrors it in the menu follower. open
 * enters the point, records it as current, captions its button and registers the button, inputs
 * and indicators as active items. clear and leave undo the follower's list and the unit's menu.
 * retranslate captions the button again while it is still active.
 */
#include "fblv50adjustpoints.h"
#include "fblv50unit.h"

#include "fblv50menufollower.h"
#include "fblv50rowtexts.h"
#include "fblv50unitmenu.h"

#include <QAbstractButton>

FBLv50AdjustPoints::FBLv50AdjustPoints(FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                                       const FBLv50RowTexts &texts)
    : m_unit(unit)
    , m_follower(follower)
    , m_texts(texts)
{ }

void FBLv50AdjustPoints::clear()
{
    m_follower->clearActiveMenuItemsList();
}

bool FBLv50AdjustPoints::isOpen(const Point &point) const
{
    // A point counts as open only inside the setup menu; the same number in another menu does not
    // count.
    return m_follower->currentMenu() == FBLv50Unit::SetupMenu
            && m_follower->currentPoint() == point.point;
}

void FBLv50AdjustPoints::leave()
{
    m_unit->exitCurrentMenu();
    m_follower->setCurrentMenu(0);
}

bool FBLv50AdjustPoints::open(const Point &point, const char *caption)
{
    const bool opened = m_unit->enterMenuPoint(FBLv50Unit::SetupMenu, uchar(point.point));
    for (QWidget *input : point.inputs)
        input->setEnabled(opened);
    if (!opened)
        return false;
    m_follower->setCurrentMenuPoint(FBLv50Unit::SetupMenu, point.point);
    point.button->setText(m_texts.text(caption));
    m_captioned = point.button;
    m_caption = caption;
    m_follower->addActiveMenuItem(point.button);
    for (QWidget *widget : point.inputs + point.indicators)
        m_follower->addActiveMenuItem(widget);
    return true;
}

void FBLv50AdjustPoints::retranslate()
{
    // The QPointer is null once the button is deleted, and a cleared point's button is no longer
    // active.
    if (m_captioned && m_follower->activeMenuItems().contains(m_captioned))
        m_captioned->setText(m_texts.text(m_caption));
}
