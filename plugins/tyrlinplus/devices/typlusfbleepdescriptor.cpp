/*
 * Builds the single name table for the FBL 3.2-4.2 parameters. instance() creates it lazily, the
 * constructor runs init(), and init() registers each id with a name and an optional description
 * through addDescriptor. Rows are listed by function rather than by id, so the id sequence jumps
 * back and forth. Ids 132 to 134 are registered twice: first as servo geometry, then near the end
 * as dial parameters.
 */
#include "typlusfbleepdescriptor.h"

// Null until instance() first runs; only instance() assigns it, and only once.
TYPlusFBLEEPDescriptor *TYPlusFBLEEPDescriptor::_instance = nullptr;

TYPlusFBLEEPDescriptor *TYPlusFBLEEPDescriptor::instance()
{
    // The first call builds and fills the table; every later call returns that same pointer.
    if (!_instance)
        _instance = new TYPlusFBLEEPDescriptor;
    return _instance;
}

TYPlusFBLEEPDescriptor::TYPlusFBLEEPDescriptor()
{
    // init() is virtual, but called from the constructor it resolves to this class's own version,
    // so the table is full before instance() hands out the pointer.
    init();
}

void TYPlusFBLEEPDescriptor::init()
{
    // Captures this so every row lands in this table; a call with only an id and a name gets an
    // empty description.
    const auto add = [this](quint16 id, const char *name, const char *description = "") {
        addDescriptor(id, {QLatin1String(name), QLatin1String(description)});
    };

    // By function. 132 to 134 served as servo geometry once and are the dial parameters now:
    // their later rows win.
    add(110, "SwashFrequencyID_");
    add(111, "SwashFrequency_");
    add(112, "SwashImpulse_");
    add(113, "ServoSpeed_");
    add(114, "SwashServo1_Reverse");
    add(115, "SwashServo2_Reverse");
    add(116, "SwashServo3_Reverse");
    add(117, "SwashServo1_Subtrim");
    add(118, "SwashServo2_Subtrim");
    add(119, "SwashServo3_Subtrim");
    add(120, "SwashServo1_TravelHi");
    add(121, "SwashServo2_TravelHi");
    add(122, "SwashServo3_TravelHi");
    add(123, "SwashServo1_TravelLo");
    add(124, "SwashServo2_TravelLo");
    add(125, "SwashServo3_TravelLo");
    add(126, "SwashServo1_LimitHi", "not used");
    add(127, "SwashServo2_LimitHi", "not used");
    add(128, "SwashServo3_LimitHi", "not used");
    add(129, "SwashServo1_LimitLo", "not used");
    add(130, "SwashServo2_LimitLo", "not used");
    add(131, "SwashServo3_LimitLo", "not used");
    add(132, "SwashServo1_Geometry", "not used");
    add(133, "SwashServo2_Geometry", "not used");
    add(134, "SwashServo3_Geometry", "not used");
    // Ids 143 to 145 belong with the swash rows by function although they come after the 132 to
    // 134 block; like 126 to 134, they carry "not used".
    add(143, "SwashInput_Aileron", "not used");
    add(144, "SwashInput_Elevator", "not used");
    add(145, "SwashInput_Thrust", "not used");
    // Throttle and aux output timing, 157 to 160, sits here beside the other output settings
    // rather than after the tail rows 146 to 156.
    add(157, "ThrottleServo_Frequency");
    add(158, "ThrottleServo_Impulse");
    add(159, "AuxOutput_Frequency");
    add(160, "AuxOutput_Impulse");
    // Back to 135: the swash mixer, then the per-servo angle and ratio rows 137 to 142.
    add(135, "SwashPlate_MixerID");
    add(136, "Swash_ThrustStick");
    add(137, "SwashPlateServo1_Angle");
    add(138, "SwashPlateServo2_Angle");
    add(139, "SwashPlateServo3_Angle");
    add(140, "SwashPlateServo1_Ratio");
    add(141, "SwashPlateServo2_Ratio");
    add(142, "SwashPlateServo3_Ratio");
    // Ids 146 to 149 are the four rows that TYPlusFBLEEP hands to its tail frame rate check;
    // frequency and centre pulse each have an ID row and a CustomVal row.
    add(146, "TailServo_FrequencyID");
    add(147, "TailServo_FrequencyCustomVal");
    add(148, "TailServo_CenterPulseLengthID");
    add(149, "TailServo_CenterPulseLengthCustomVal");
    add(150, "TailServo_Speed");
    add(151, "TailServo_ThrowMin");
    add(152, "TailServo_ThrowMax");
    add(153, "TailServo_LimitMin");
    add(154, "TailServo_LimitMax");
    add(155, "TailServo_Subtrim");
    add(156, "TailServo_Reverse");
    // The sensor and calibration rows 186 to 192 come before the receiver rows 161 to 185, which
    // carry smaller ids.
    add(186, "SensorSwap");
    add(187, "SensorAileron_Reverse");
    add(188, "SensorElevator_Reverse");
    add(189, "SensorTail_Reverse");
    add(190, "SensorAxis_Reverse");
    add(191, "Sensor_CalibrationTolerance");
    add(192, "Stick_CalibrationTolerance");
    add(161, "Receiver_CyclicStickDeadbandID");
    add(162, "Receiver_CyclicStickDeadbandCustomVal");
    add(163, "Receiver_RudderStickDeadbandID");
    add(164, "Receiver_RudderStickDeadbandCustomVal");
    add(165, "Receiver_SwashCyclicRing");
    add(166, "Stick_CyclicRing");
    // The throttle failsafe rows, 184 and 185, are listed with the stick ring rows, ahead of the
    // receiver channel mapping 167 to 183.
    add(184, "Throttle_FailsafeValue");
    add(185, "Throttle_FailsafeTime");
    add(167, "Receiver_ID");
    add(168, "Receiver_PitchChannelID");
    add(169, "Receiver_AileronChannelID");
    add(170, "Receiver_ElevatorChannelID");
    add(171, "Receiver_TailChannelID");
    add(172, "Receiver_GyroChannelID");
    add(173, "Receiver_ThrottleChannelID");
    add(174, "Receiver_Aux2ChannelID");
    add(175, "Receiver_Aux3ChannelID");
    add(176, "Receiver_Aux4ChannelID");
    add(177, "Receiver_Aux5ChannelID");
    add(178, "Receiver_Aux6ChannelID");
    add(179, "Receiver_Aux7ChannelID");
    add(180, "Receiver_Aux8ChannelID");
    add(181, "Receiver_Aux9ChannelID");
    add(182, "Receiver_Aux10ChannelID");
    add(183, "Receiver_Aux11ChannelID");
    // The bit values in the description add up: a stored 3 reads as no attitude and no gov, and a
    // 6 as no gov and no softstart. No row here names 194 to 209.
    add(193, "Function_Skip", "1 = no attitude | 2 = no gov | 4 = no softstart");
    // The control loop rows start at 210; 213 and 214 come after the tail rows 217 to 220, and 242
    // sits with the tail rows.
    add(210, "ControlLoop_SwashP");
    add(211, "ControlLoop_SwashI");
    add(212, "ControlLoop_SwashD");
    add(215, "ControlLoop_SwashIDrain");
    add(216, "ControlLoop_SwashIDrainDynamic");
    add(217, "ControlLoop_TailP");
    add(218, "ControlLoop_TailIMaxID");
    add(219, "ControlLoop_TailIMaxCustomVal");
    add(220, "ControlLoop_TailD");
    add(242, "ControlLoop_TailProfile");
    add(213, "ControlLoop_SwashPitchUpID");
    add(214, "ControlLoop_SwashPitchUpCustomVal");
    add(230, "ControlLoop_ScalePitchMin");
    add(231, "ControlLoop_ScalePitchMax");
    add(245, "PitchStick_SpeedID");
    add(246, "PitchStick_SpeedCustomVal");
    add(232, "PitchStick_Min");
    add(233, "PitchStick_Max");
    add(243, "SwashStick_SpeedID");
    add(244, "SwashStick_SpeedCustomVal");
    add(234, "ControlBehaviour_ID");
    add(235, "ControlBehaviour_SwashAileronMix");
    add(236, "ControlBehaviour_SwashElevatorMix");
    add(237, "ControlBehaviour_SwashAileronExpo");
    add(238, "ControlBehaviour_SwashElevatorExpo");
    add(239, "ControlBehaviour_SwashPitchExpo");
    add(240, "ControlBehaviour_TailMix");
    add(241, "ControlBehaviour_TailExpo");
    // Ids 221 to 224 lie between 220 and 225 by id but are listed here; each is described as "not
    // used".
    add(221, "ControlLoop_TailPActual", "not used");
    add(222, "ControlLoop_TailPSetpoint", "not used");
    add(223, "ControlLoop_TailDActual", "not used");
    add(224, "ControlLoop_TailDSetpoint", "not used");
    add(225, "Zizezod_ID");
    add(226, "Zizezod_Direction");
    add(227, "Zizezod_CollectiveCustomVal");
    add(228, "Zizezod_CyclicCustomVal");
    add(229, "Tail_AsymmetryCustomVal");
    // Governor rows: 270 sits beside the gear ratio preset 249, 271 comes at the end, and no row
    // names 256 to 259.
    add(247, "GovType_ID");
    add(248, "Gov_Divider");
    add(249, "Gov_PresetGearRatio");
    add(270, "Gov_CustomGearRatio");
    add(250, "Gov_ThrottleServoLo");
    add(251, "Gov_ThrottleServoHi");
    add(252, "Gov_FastRampUpID");
    add(253, "Gov_SlowRampUpID");
    add(254, "Gov_PGainID");
    add(255, "Gov_PGain");
    add(260, "Gov_FFThrust");
    add(264, "Gov_FFCyclic");
    add(261, "Gov_RampupSlow");
    add(262, "Gov_RampupFast");
    add(263, "Gov_LowThrottleLimit");
    add(271, "Gov_BailoutCounter");
    // The attitude rows run 265 to 269 and then 272 to 273, because 270 and 271 belong to the
    // governor.
    add(265, "AttitudeControl_ID");
    add(266, "AttitudeControl_PitchDirection");
    add(267, "AttitudeControl_PitchOffset");
    add(268, "AttitudeControl_RollOffset");
    add(269, "AttitudeControl_PitchPercentage");
    add(272, "AttitudeControl_Features");
    add(273, "AttitudeControl_StickAngle");
    add(132, "Poti1_Parameter");
    add(133, "Poti2_Parameter");
    add(134, "Poti3_Parameter");
    // 274 to 276 are the highest ids named here; TYPlusFBLEEP reads up to 310, so 277 to 310 get
    // no row from this table.
    add(274, "SwashGain_");
    add(275, "SwashFeedForward_");
    add(276, "TailDynamic_");
}
