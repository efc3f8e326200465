"""The FBL 4.2 form's own wording, where it differs from the FBL 4.1 form's:
{object: {property: text}}."""

from easysetup import HELP, OPTION_HELP, titled

EXPERT_HELP = '<html><div style="max-width: 300px;">{}</div></html>'
PARAGRAPH = "<br />\n<br />\n"
GOVERNOR_NOTE = (PARAGRAPH + "<b>Note:</b> The RPM Governor only works with Single-Line "
                 "receivers, not with Standard type receivers.")


def help_text(text, end=""):
    return {"toolTip": HELP.format(text) + end}


def expert_help(text):
    return {"toolTip": EXPERT_HELP.format(text)}


SETUP = {
    "label_7": help_text(
        "TYRLIN PLUS can be mounted in nearly any orientation, as long as its main connection "
        "terminal points in or against the direction of flight and its edges are parallel to the "
        "rotation axes of the helicopter."),
    "label_43": help_text(
        "For the best performance of TYRLIN PLUS the servo frequency (pulse rate) should be as "
        "high as possible. Reduce it at once if the receiver power supply draws unusually much "
        "current or if the servos get hot. If the highest frequency of a servo is not among those "
        "that TYRLIN PLUS offers, choose the next lower one. A lower frequency always works; a "
        "frequency that is too high can damage the servo or make it work improperly."),
    "label_45": help_text(
        "At Setup menu point C you select the pulse length of the rudder servo's center "
        "position. Almost all commercially available servos have the center position somewhere "
        "in between 1500 and 1520 μs (the exact value is not important!). A few special rudder "
        "servos use a reduced center pulse length."),
    "label_48": help_text(
        "For the best performance of TYRLIN PLUS the frequency (pulse rate) of the rudder servo "
        "should be as high as possible. Reduce it at once if the receiver power supply draws "
        "unusually much current or if the servo gets hot. If the highest frequency of the servo "
        "is not among those that TYRLIN PLUS offers, choose the next lower one. A lower "
        "frequency always works; a frequency that is too high can damage the servo or make it "
        "work improperly." + PARAGRAPH + "<b>Note:</b> 560Hz can only be used in combination "
        "with 760 us center pulse!"),
    "label_49": help_text(
        "At Setup menu point E you set the best possible servo throw of the tail rotor. It is "
        "limited by the travel of the tail mechanism or by the largest angle of attack at which "
        "the tail rotor blades do not stall."),
    "label_50": help_text(
        "When you turn the helicopter by hand around its vertical axis, the gyro must move the "
        "rudder servo against the rotation. If it moves the tail rotor the wrong way, reverse "
        "the gyro direction at Setup menu point F."),
    "label_51": help_text(
        "Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out "
        "perfectly by default. At this Setup menu point you trim the center position of each "
        "swashplate servo electronically."),
    "label_52": help_text(
        "At Setup menu point H you choose the electronic swashplate mixer that your helicopter "
        "needs, or “mechanical” to switch electronic mixing off on a helicopter with a "
        "mechanical mixer. Select and edit \"Custom\" for special mixing such as virtual swash "
        "phasing on scale helicopters."),
    "label_54": help_text(
        "At Setup menu point I you choose the one of the four combinations with which the "
        "swashplate moves up and down level when you move the thrust stick; its direction does "
        "not matter yet. If a servo runs the wrong way, choose another combination. Then set the "
        "control directions of aileron, elevator and collective pitch with the reverse function "
        "of your transmitter." + PARAGRAPH + "<b>Attention:</b> Do not change the servo "
        "directions of TYRLIN PLUS in order to change control directions!"),
    "label_55": help_text(
        "At Setup menu point J you teach TYRLIN PLUS the cyclic pitch ratio, which also fixes "
        "the servo throw that your helicopter needs."),
    "label_57": help_text(
        "At Setup menu point K you set the largest negative and positive collective pitch and "
        "the internal pitch direction, which AttitudeControl needs for the Bail out rescue mode "
        "with pitch and the 3D-Mode with pitch.", "\n"),
    "label_58": help_text(
        "At Setup menu point L you set the largest tilt of the swashplate for aileron and "
        "elevator and the largest servo travel. The servo deflection is limited on a circle, "
        "like a cyclic ring.", "\n"),
    "label_59": help_text(
        "At Setup menu point M you check that the sensors for aileron and elevator measure in "
        "the right direction, which you see when you roll or tilt the helicopter by hand: the "
        "swashplate must always steer against the movement. One of the four options gives "
        "that." + PARAGRAPH + "<b>Check this with great care: wrong gyro compensation makes the "
        "helicopter tip over and crash on takeoff!</b>", "\n"),
    "label_63": help_text(
        "This menu point is only available when your device has the RPM Governor feature and "
        "TYRLIN PLUS works with a Single-Line receiver. A Standard type receiver cannot be "
        "used."),
    "sbSetupSwashFrequCustomVal": {"toolTip": OPTION_HELP.format("Set your own preset here.")},
    "sbSetupTailPulseCustomVal": {"toolTip": OPTION_HELP.format(
        "Set your own preset here. Note that you can use the center pulse to slightly trim the "
        "servos center position!")},
    "rbSetupTailFrequ0": {"toolTip": OPTION_HELP.format(
        "Set your own preset here." + PARAGRAPH + "<b>Note:</b> Values higher than 396 Hz only "
        "possible when using a servo with 760 µs center pulse!")},
    "sbSetupTailFrequCustomVal": {"toolTip": OPTION_HELP.format(
        "Set your own preset here." + PARAGRAPH + "<b>Note:</b> Values higher than 333Hz only "
        "possible when using a servo with 760µs center pulse!")},
    "frmSetupOverviewH2": {"toolTip": ""},
    "rbSetupGovType_E": {"toolTip": OPTION_HELP.format(
        "Enables RPM governing for helicopters with an electric motor and speed controller. The "
        "RPM signal comes from the ESC or a brushless phase sensor into TYRLIN'S RPM input. The "
        "ESC must give a linear throttle output and must not use a soft start or governor mode "
        "of its own." + GOVERNOR_NOTE)},
    "rbSetupGovType_N": {"toolTip": OPTION_HELP.format(
        "Enables RPM governing for helicopters with a combustion engine. The RPM is measured by "
        "a magnetic or optical sensor connected to TYRLIN'S RPM input." + GOVERNOR_NOTE)},
}

PARAMETERS = {
    "label_101": {"text": titled("Swashplate quick trim/<br >\nAttitudeControl trim°"),
                  **help_text(
        "The first menu point of the Parameter menu lets you trim the servo center positions on "
        "the flying field, for instance when your helicopter slowly drifts in hovering flight or "
        "does not climb out straight on collective pitch inputs. When you use AttitudeControl, "
        "it also trims the reference point of the artificial horizon if the helicopter is not "
        "leveled correctly.")},
    "label_99": help_text(
        "At Parameter menu point B you can choose between different control behaviors/control "
        "styles for your helicopter. The style sets the maximum rotation rate of the helicopter "
        "and how sensitively TYRLIN PLUS reacts to aileron, elevator and rudder stick input "
        "around the stick centre (Stick expo)."),
    "label_97": help_text(
        "Test this parameter with jerky collective pitch inputs in fast forward flight: the "
        "helicopter should keep its horizontal path while climbing and descending. If the nose "
        "of the helicopter is pitching up and down heavily like a swimming dolphin, increase the "
        "value at Parameter menu point C to compensate for this effect. A value that is too high "
        "makes the helicopter feel sluggish, so use the lowest suitable setting. Note that the "
        "Cyclic gain (Dial 1) must be set as high as possible, otherwise the pitching up effect "
        "maybe a result of too low reaction of the gyro system in general."),
    "label_95": help_text(
        "This parameter acts when the tail gyro runs in HeadingLock mode: it sets how hard the "
        "tail gyro holds the rotation rate that the transmitter commands. If it is too low, "
        "pirouettes are inconsistent in fast forward flight or crosswind, and the helicopter "
        "slowly drifts around its vertical axis when hovering in crosswind. If it is too high, "
        "the tail responds late to fast direction changes, the rudder stick feels imprecise, "
        "and the tail may bounce back slowly after a stopped rotation and wander while hovering "
        "or flying. So set this parameter only as high as necessary."),
    "label_93": help_text(
        "The deadzone is the range around the stick centre in which TYRLIN PLUS does not react "
        "to stick input."),
    "label_91": help_text(
        "Because TYRLIN PLUS always knows the pitch and cyclic load on the helicopter, it can "
        "precompensate the torque changes on the tail rotor before a noticeable deviation "
        "occurs. This relieves the tail control loop, above all when TYRLIN PLUS flies "
        "helicopters with too little tail authority or extreme motor torque (for example well "
        "powered electric helicopters) whose tail blows out briefly on a sudden pitch or cyclic "
        "input."),
    "label_89": help_text(
        "With point G can be set how aggressive the TYRLIN PLUS responds to cyclic control "
        "commands (roll and pitch). This can bring the uniform, linear control feel of "
        "flybarless systems closer to the feel of a flybarred helicopter."),
    "label_87": help_text(
        "Parameter point H allows you to setup the collective pitch boost function. The faster "
        "you move the thrust stick, the more collective pitch is added. This helps in 3D "
        "aerobatics with very rapid collective pitch changes, since less stick deflection is "
        "needed."),
    "label_61": help_text(
        "Use Parameter menu point I to change the response of the RPM Governor control. It sets "
        "how fast and hard the governor opens the throttle when the rotor rpm changes."),
    "label_67": help_text(
        "When you activate the RPM Governor, it does not apply full throttle at once but raises "
        "the rotor head speed slowly to the preset head speed. At menu point J you can determine "
        "how quickly this soft start occurs when the RPM Governor is activated initially. The "
        "speed is given in number of revolutions by how much the rotor speed is increased per "
        "second."),
    "label_70": help_text(
        "If the RPM Governor is already enabled and you change the preset rotor head speed in "
        "the transmitter (i.e. by switching to a different flight mode), there will not be an "
        "abrupt change but the system will increase the rotor rpm with a given spool up rate "
        "that can be set at menu point K. The same rate sets how fast the head speed rises when "
        "the RPM Governor is switched on again after an autorotation (Autorotation bailout)."),
    "label_72": {"text": titled("AttitudeControl pitch°"), **help_text(
        "At Parameter menu point M the collective pitch will automatically be set to hovering "
        "position, which will be used when AttitudeControl is activated and the helicopter is "
        "oriented horizontally. The pitch should be just what a stationary hover needs, neither "
        "climbing nor sinking. Typically this is somewhere in the range between 5 and 6 "
        "degrees. With a higher pitch the helicopter climbs when AttitudeControl is switched "
        "on.")},
    "rbParameterBailoutSpoolupRate1": {"text": "use slow rampup"},
}

EXPERT = {
    "label_138": {"toolTip": '<html><div style="max-width:300px;">The feed forward raises the '
                             'throttle directly with collective pitch input, so that the RPM '
                             'Governor holds the RPM more easily. When it is too high, the motor '
                             'speeds up too much when the pitch input changes.</div></html>\n'},
    "label_139": expert_help(
        "The feed forward raises the throttle directly with cyclic stick input, so that the RPM "
        "Governor holds the RPM more easily. When it is too high, the motor speeds up too much "
        "when the cyclic input changes."),
    "label_15": expert_help(
        "Increase the gain to get tighter RPM control when the motor load changes. Decrease it "
        "when the RPM audibly oscillates."),
    "cb_noSoftstart": {"toolTip": EXPERT_HELP.format(
        "Enable this mode when using a motor speed controller with integrated soft start "
        "feature (i.e. Castle Creations ESC set to \"External Governor\" mode). TYRLIN PLUS will "
        "apply half throttle instantly and wait until the ESC has finished spool up. Then it "
        "governs and holds the head speed.<br>\n<br>\n<b>CAUTION:</b> Do not use this mode with "
        "a speed controller without soft start: the motor would run up to high speed at once "
        "when you switch to idle up.")},
    "cbApplyMorePitch": {"toolTip": '<html><div style="max-width: 300px;">When you perform the '
                                    '<b>Bail out rescue</b> maneuver while the helicopter is '
                                    'inverted, it is leveled first and only then turned over '
                                    'the roll axis, so that it loses very little altitude.'
                                    '</html>'},
    "cbPitchLock": {"toolTip": '<html><div style="max-width: 300px;">When you use '
                               '<b>AttitudeControl with pitch input</b>, the thrust stick is '
                               'locked: after switching AttitudeControl off you must move the '
                               'thrust stick past the center position to regain control in the '
                               'opposite pitch direction, so that no wrong collective pitch is '
                               'given by accident at that moment.</html>'},
    "cbNoStickInput": expert_help(
        "When AttitudeControl is enabled, cyclic stick input has no effect." + PARAGRAPH +
        "<b>CAUTION:</b> The helicopter cannot be fully controlled while AttitudeControl is "
        "enabled. For safety reasons this mode is not recommended."),
    "label_4": expert_help(
        "When <b>Flight trainer mode</b> is enabled, the helicopter cannot be tilted further "
        "than the given angle by cyclic stick input." + PARAGRAPH + "The tilt follows the stick "
        "input: less stick or servo throw in the transmitter gives a smaller tilt angle, more "
        "throw can leave a dead zone because the maximum angle is not exceeded."),
    "sbMaximumTilt": {"toolTip": ""},
}

SERVICE = {
    "label_53": {"text": "Since availability of the Online Update functionality, file based "
                         "updates are deprecated.\nIf you, nevertheless, received an update file "
                         "from Zorvan Support, you can upload it to your device using the "
                         "\"Update from file...\" button."},
}

WORDING = {**SETUP, **PARAMETERS, **EXPERT, **SERVICE}
