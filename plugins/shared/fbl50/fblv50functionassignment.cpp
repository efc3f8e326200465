/*
 * Drives the unit's menu 1 for assigning the governor and AttitudeControl channels. start() enters
 * point 0. A skip at the point the follower reports moves the unit on or ends the menu, and a skip
 * anywhere else only ORs a bit into FunctionSkipped. The menu follower supplies the current menu
 * and point and reports the end, on which leave() exits and reloads the channel and skip values.
 */
#include "fblv50functionassignment.h"

#include "fblv50formindex.h"
#include "fblv50menufollower.h"
#include "fblv50menutexts.h"
#include "fblv50receivermenu.h"
#include "fblv50unitmenu.h"

#include <QLabel>

namespace {

using namespace FBLv50ReceiverMenu;

enum AssignmentPoint : uchar { GovernorPoint = 0, AttitudePoint = 1 };

} // namespace

FBLv50FunctionAssignment::FBLv50FunctionAssignment(const FBLv50FormIndex &form,
                                                   FBLv50UnitMenu *unit,
                                                   FBLv50MenuFollower *follower,
                                                   const FBLv50MenuTexts &texts, QObject *parent)
    : QObject(parent)
    , m_unit(unit)
    , m_follower(follower)
    , m_texts(texts)
    , m_governorChannel(form.widget<QLabel>("lblControlGovernorChannel"))
    , m_attitudeChannel(form.widget<QLabel>("lblControlAttitudeChannel"))
    , m_skipGovernor(form.widget("pb_skipGovChannel"))
    , m_skipAttitude(form.widget("pb_skipAttChannel"))
    , m_attitudeNotices(form.widgets({"lbl_attitudeDeactivated_fm_1",
                                      "lbl_attitudeDeactivated_fm_2",
                                      "lbl_attitudeDeactivated_fm_3"}))
{
    // When the follower reports that the assignment ended, the same exit and read-back run as
    // after the last skip.
    connect(follower, &FBLv50MenuFollower::functionAssignmentEnded, this,
            &FBLv50FunctionAssignment::leave);
}

void FBLv50FunctionAssignment::start()
{
    // Old menu items are dropped first; if the unit does not enter point 0, the labels keep the
    // channels they showed.
    m_follower->clearActiveMenuItemsList();
    if (!m_unit->enterMenuPoint(Menu, GovernorPoint))
        return;
    m_governorChannel->clear();
    m_attitudeChannel->clear();
}

void FBLv50FunctionAssignment::skipGovernorChannel()
{
    if (!atPoint(GovernorPoint)) {
        setSkipBit(GovernorSkipped);
        return;
    }
    markNotUsed(m_governorChannel, m_skipGovernor);
    // Skipping the governor at point 0 moves the unit on to point 1 and shows the AttitudeControl
    // skip button again.
    m_unit->enterMenuPoint(Menu, AttitudePoint);
    m_skipAttitude->show();
    m_follower->setFailsafeDialogShown(false);
}

void FBLv50FunctionAssignment::skipAttitudeChannel()
{
    if (!atPoint(AttitudePoint)) {
        setSkipBit(AttitudeSkipped);
        return;
    }
    markNotUsed(m_attitudeChannel, m_skipAttitude);
    // Without a channel of its own AttitudeControl takes its gain from the banks.
    for (QWidget *notice : qAsConst(m_attitudeNotices))
        notice->hide();
    leave();
}

bool FBLv50FunctionAssignment::atPoint(int point) const
{
    return m_follower->currentMenu() == Menu && m_follower->currentPoint() == point;
}

void FBLv50FunctionAssignment::markNotUsed(QLabel *label, QWidget *skipButton)
{
    label->setText(m_texts.text(m_texts.notUsed));
    skipButton->hide();
}

void FBLv50FunctionAssignment::setSkipBit(int bit)
{
    // The bit is ORed into the value the page currently holds, so earlier skips stay set.
    m_unit->setValue(FunctionSkipped, m_unit->currentValue(FunctionSkipped) | bit);
}

void FBLv50FunctionAssignment::leave()
{
    m_unit->exitCurrentMenu();
    // With the followed menu cleared, atPoint is false, so later skips fall back to setting bits.
    m_follower->setCurrentMenu(0);
    // Two reads: the channel ids as one range, then FunctionSkipped alone.
    m_unit->reloadQuietly(GovernorChannelId, AttitudeChannelId);
    m_unit->reloadQuietly(FunctionSkipped, FunctionSkipped);
}
