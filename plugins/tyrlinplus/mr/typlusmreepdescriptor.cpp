/*
 * Builds the single multirotor parameter descriptor, created on the first call to instance() and
 * filled at construction with a name for each id. Ids run from 110 to 179 and from 210 to 240.
 * Each motor factor group takes eight consecutive ids: the first carries the group's name and the
 * other seven an index suffix.
 */
#include "typlusmreepdescriptor.h"

TYPlusMREEPDescriptor *TYPlusMREEPDescriptor::_instance = nullptr;

// Creates the descriptor on the first call and returns that same object at every later call.
TYPlusMREEPDescriptor *TYPlusMREEPDescriptor::instance()
{
    if (!_instance)
        _instance = new TYPlusMREEPDescriptor;
    return _instance;
}

TYPlusMREEPDescriptor::TYPlusMREEPDescriptor()
{
    init();
}

void TYPlusMREEPDescriptor::init()
{
    const auto add = [this](quint16 id, const char *name) {
        addDescriptor(id, {QLatin1String(name), QString()});
    };
    // The unit names only the first factor of each motor group; the others carry the bare
    // index, so the parameter table shows "_1" to "_7" below each group's first row.
    const auto addMotorGroup = [&add](quint16 first, const char *name) {
        // Motors 1 to 7 take the suffixes "_1" to "_7" at index motor - 1; for example,
        // addMotorGroup(122, ...) names id 125 "_3".
        static const char *const Suffixes[] = {"_1", "_2", "_3", "_4", "_5", "_6", "_7"};
        add(first, name);
        // Motor 0 carries the group's name. The loop stops before 8, so a group covers exactly
        // first to first + 7.
        for (quint16 motor = 1; motor < 8; ++motor)
            add(first + motor, Suffixes[motor - 1]);
    };

    add(110, "SwashFrequencyID_");
    add(111, "SwashFrequency_");
    add(112, "ServoSpeed_");
    add(113, "MixID_");
    // The three groups fill ids 114 to 137 back to back, matching the first three column bases of
    // the custom copter table.
    addMotorGroup(114, "ThrustScale_0");
    addMotorGroup(122, "ElevatorScale_0");
    addMotorGroup(130, "AileronScale_0");
    // Single parameters resume at 138, right after the aileron group ends at 137.
    add(138, "SwashStickDeadbandID_");
    add(139, "SwashStickDeadband_");
    add(140, "TailStickDeadbandID_");
    add(141, "TailStickDeadband_");
    add(142, "Receiver_ID");
    add(143, "Receiver_PitchChannelID");
    add(144, "Receiver_AileronChannelID");
    add(145, "Receiver_ElevatorChannelID");
    add(146, "Receiver_TailChannelID");
    add(147, "Receiver_GyroChannelID");
    add(148, "Receiver_ThrottleChannelID");
    add(149, "Receiver_Aux2ChannelID");
    add(150, "Receiver_Aux3ChannelID");
    add(151, "Receiver_Aux4ChannelID");
    add(152, "Receiver_Aux5ChannelID");
    add(153, "Receiver_Aux6ChannelID");
    add(154, "Receiver_Aux7ChannelID");
    add(155, "Receiver_Aux8ChannelID");
    add(156, "Receiver_Aux9ChannelID");
    add(157, "Receiver_Aux10ChannelID");
    add(158, "Receiver_Aux11ChannelID");
    add(159, "ThrottleLo_");
    add(160, "ThrottleHi_");
    add(161, "ThrottleFailSafeTime_");
    add(162, "SensorSwap_");
    add(163, "AileronSensorDir_");
    add(164, "ElevatorSensorDir_");
    add(165, "TailSensorDir_");
    add(166, "AxisSensorDir_");
    add(167, "SensorCalTolerance_");
    add(168, "StickCalTolerance_");
    // The rudder group takes ids 169 to 176, after the single parameters from 138 to 168, matching
    // the table's fourth column base.
    addMotorGroup(169, "RudderScale_0");
    // Single parameters resume at 177; ids 180 to 209 get no name.
    add(177, "ThrottleFailSafeValue_");
    add(178, "AileronStickRight_");
    add(179, "RudderStickRight_");
    // The control block runs from 210 to 240. Ids from 241 up to the set's idMax of 310 get no
    // name here.
    add(210, "ControlLoop_SwashP");
    add(211, "ControlLoop_SwashI");
    add(212, "ControlLoop_SwashD");
    add(213, "ControlLoop_SwashIMaxID");
    add(214, "ControlLoop_SwashIMaxCustomVal");
    add(215, "ControlLoop_SwashIDrain");
    add(216, "ControlLoop_SwashIDrainDynamic");
    add(217, "ControlLoop_TailP");
    add(218, "ControlLoop_TailIMaxID");
    add(219, "ControlLoop_TailIMaxCustomVal");
    add(220, "ControlLoop_TailD");
    add(221, "ControlLoop_TailPActual");
    add(222, "ControlLoop_TailPSetpoint");
    add(223, "ControlLoop_TailDActual");
    add(224, "ControlLoop_TailDSetpoint");
    add(225, "ControlBehaviour_ID");
    add(226, "ControlBehaviour_SwashAileronMix");
    add(227, "ControlBehaviour_SwashElevatorMix");
    add(228, "ControlBehaviour_SwashAileronExpo");
    add(229, "ControlBehaviour_SwashElevatorExpo");
    add(230, "ControlBehaviour_SwashPitchExpo");
    add(231, "ControlBehaviour_TailMix");
    add(232, "ControlBehaviour_TailExpo");
    add(233, "ControlLoop_TailProfile");
    add(234, "SwashStick_SpeedID");
    add(235, "SwashStick_SpeedCustomVal");
    add(236, "AttitudeControl_ID");
    add(237, "AttitudeControl_AccTolerance");
    add(238, "AttitudeControl_PitchOffset");
    add(239, "AttitudeControl_RollOffset");
    add(240, "AttitudeControl_PitchPercentage");
}
