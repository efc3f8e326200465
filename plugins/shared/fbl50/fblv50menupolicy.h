#ifndef FBLV50MENUPOLICY_H
#define FBLV50MENUPOLICY_H

// Where the families' units run their menus and show their rows differently; the defaults
// are the Tyrlin Plus unit's.
struct FBLv50MenuPolicy
{
    // What the unit's menu 1 is: the receiver teach-in with its scan, receiver type and
    // failsafe, or the assignment of the governor and AttitudeControl channels alone
    // (points 0 and 1).
    enum ReceiverMenu { ReceiverTeachIn, FunctionAssignment };

    ReceiverMenu receiverMenu = ReceiverTeachIn;
    // A setup-menu point's byte beyond the packet's end reads 0. Otherwise a packet too short
    // for its point leaves the point's widgets as they are.
    bool shortPacketsReadZero = false;
    // The cyclic-throw point's Measure/Zero caption follows the unit's packets as well as the
    // button's clicks; otherwise the clicks alone toggle it.
    bool measureCaptionFollowsStatus = true;
    // The governor needs the unit's governor feature besides a governor type.
    bool governorNeedsFeature = false;
    // The setup wizard takes the unit out of its menu after the tail limits, before the
    // points the user sets on the unit.
    bool wizardExitsAfterTailLimits = false;

    // Which AttitudeControl special parameters a bank's mode opens. A negative mode counts as
    // one above angular mode (the unit compares unsigned); otherwise only modes 2 to 5 do.
    bool negativeAttitudeModeAboveAngular = true;
    // The attitude pitch of banks 2 and 3 opens with the modes with pitch; otherwise the mode
    // leaves it as it is.
    bool attitudePitchFollowsMode = true;
    // Every bank's torque-precompensation preset applies bank 1's direction to banks 2 and 3;
    // otherwise bank 1's preset alone does.
    bool torqueDirectionOnEveryBankPreset = false;
    // The bank-switching button waits, disabled, until the unit has taken its change.
    // Otherwise it stays usable, and a second click before the write takes the change back.
    bool bankSwitchWaitsForUnit = true;
};

#endif // FBLV50MENUPOLICY_H
