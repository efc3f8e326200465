"""The KM5x1 forms' texts where the shared tab tables word them otherwise.

TEXTS: {object: {property: text}}; HELP: the help texts inside the title cells' wrappers;
DROPPED: {object: properties the KM5x1 forms leave unset}; MOVED_TIPS: {button: the cell
frame that carries its tool tip instead}."""

from setupmenu import mixer_table

TABLE_OPENING = ' border="1" cellpadding="3" cellspacing="0">'
NO_WRAP = '<div style="white-space: nowrap;">'
MARGIN_TABLE = '<table style="margin:5px;"' + TABLE_OPENING


def mixer(ch2, ch3, opening, separator, closing, ratio="100,0%"):
    rows = [row.lstrip("\t") for row in mixer_table(ch2, ch3, ratio=ratio)]
    return opening + "".join(separator + row for row in rows) + closing


def expo_rate(cyclic_expo, cyclic_rate, rudder_expo, rudder_rate):
    cell = '<td><div align="center">{}</div></td>'
    lines = [(0, '<table border="0">'), (0, "</colgroup>  <tr>"), (4, "<th></th>"),
             (4, "<th>Expo</th>"), (4, "<th>Rate</th>"), (2, "</tr>"), (2, "<tr>"),
             (4, "<th>Cyclic</th>"), (4, cell.format(cyclic_expo)),
             (4, cell.format(cyclic_rate)), (2, "</tr>"), (2, "<tr>"), (4, "<th>Rudder</th>"),
             (4, cell.format(rudder_expo)), (4, cell.format(rudder_rate)), (2, "</tr>"),
             (0, "</table>")]
    return "\n".join(" " * indent + line for indent, line in lines)


def option_help(text):
    return f"<html><div>{text}</div></html>"


def mounting(position, side):
    return {"unit": f"unit is mounted {position}\npin row is showing to the {side}"}["unit"]


FLAT = "flat"
INVERTED = "inverted flat"
UP = "upright, button is close to the top"
DOWN = "upright, button is close to the bottom"
OWN_PRESET = option_help("Set your own preset here.")
OWN_VALUE = option_help("Define your own preset here.")
SERVO_NOTE = ("<br />\n<br />\n<b>Note:</b> Values higher than 396Hz are only possible when "
              "using a servo with 760us center pulse!")
ATTITUDE_TIP = "Helicopter will always turn to normal hovering position."
ATTITUDE_PITCH_TIP = ("Helicopter will always turn to normal hovering position and control "
                      "collective pitch as set at menu point L.")
DIVIDER_TIP = "- RPM sensor with {} magnet{}/pickup{}\n- {} pole electric motor"
GEAR_TITLE = ('<html><head/><body><p><span style=" font-weight:600;">Main Gear Ratio</span>'
              '</p></body></html>')

TEXTS = {
    # Device Overview
    "label_124": {"text": "Features"},
    "lblDevInfoFWFeatures": {"text": "firmware features"},
    # Setup Overview, A to G
    "label_7": {"text": "<b>Mounting orientation</b>"},
    "label_43": {"text": "<b>Swashplate servo frequency</b>"},
    "label_45": {"text": "<b>Tail servo center position/pulse length</b>"},
    "label_48": {"text": "<b>Tail servo frequency</b>"},
    "label_49": {"text": "<b>Tail servo endpoints°</b>"},
    "label_50": {"text": "<b>Tail sensor direction</b>"},
    "label_51": {"text": "<b>Swashplate servo centering°</b>"},
    "rbSetupMounting0": {"text": "hor./front*", "toolTip": mounting(FLAT, "front")},
    "rbSetupMounting1": {"text": "upright/front", "toolTip": mounting(UP, "front")},
    "rbSetupMounting2": {"text": "inv./front", "toolTip": mounting(INVERTED, "front")},
    "rbSetupMounting3": {"text": "upr. inv./front", "toolTip": mounting(DOWN, "front")},
    "rbSetupMounting4": {"text": "hor./back", "toolTip": mounting(FLAT, "back")},
    "rbSetupMounting5": {"text": "upright/back", "toolTip": mounting(UP, "back")},
    "rbSetupMounting6": {"text": "inv./back", "toolTip": mounting(INVERTED, "back")},
    "rbSetupMounting7": {"text": "upr. inv./back", "toolTip": mounting(DOWN, "back")},
    "rbSetupTailPulse0": {"toolTip": OWN_PRESET},
    "sbSetupTailPulseCustomVal": {"toolTip": OWN_VALUE},
    "sbSetupTailFrequCustomVal": {"toolTip": option_help("Define your own preset here."
                                                         + SERVO_NOTE)},
    "lblSetupOverviewE": {"text": "tail stick - move to right endpoint and wait / left "
                                  "endpoint and wait"},
    "rbSetupTailSensorRev": {"text": "reversed"},
    # Setup Overview, H to N
    "label_52": {"text": "<b>Swashplate mixer</b>"},
    "label_55": {"text": "<b>Swashplate cyclic pitch geometry°</b>"},
    "label_57": {"text": "<b>Collective pitch range and endpoints°</b>"},
    "label_58": {"text": "<b>Cyclic swashplate limit°</b>"},
    "label_59": {"text": "<b>Swashplate sensor directions</b>"},
    "label_63": {"text": "<b>RPM Governor - Operation modes</b>"},
    "rbSetupSwashMixer2": {"toolTip": mixer("90°", "270°", NO_WRAP + "\n" + MARGIN_TABLE,
                                            "\n\t", "</table></div>")},
    "rbSetupSwashMixer3": {"toolTip": mixer("120°", "240°", NO_WRAP + MARGIN_TABLE, "\n\t",
                                            "</table></div>")},
    "rbSetupSwashMixer4": {"toolTip": mixer("140°", "220°", NO_WRAP + "\n" + MARGIN_TABLE,
                                            "\n", "\n</table></div>")},
    "rbSetupSwashMixer5": {"toolTip": mixer(
        "135°", "225°", '<html><p>\n<table align="center"' + TABLE_OPENING, "\n\t",
        "\n</table></p>\n<p>Use this if the swashplate has equal servo throw ratio between "
        "aileron and elevator. Typically this is designated a 135° or also 140° swashplate "
        "but note that it is not a true 140° swashplate with uniform radius.</p></html>",
        ratio="141,4%")},
    "rbSetupSwashServoDir0": {"text": "nor | rev | rev"},
    "rbSetupSwashServoDir1": {"text": "nor | nor | rev*"},
    "rbSetupSwashServoDir2": {"text": "nor | rev | nor"},
    "rbSetupSwashServoDir3": {"text": "nor | nor | nor"},
    "rbSetupSwashSensorDir0": {"text": "rev | rev"},
    "rbSetupSwashSensorDir1": {"text": "rev | nor"},
    "rbSetupSwashSensorDir2": {"text": "nor | rev"},
    "rbSetupSwashSensorDir3": {"text": "nor | nor*"},
    "rbSetupGovType_noGov": {"text": "deactivated*",
                             "toolTip": option_help("Not using the internal RPM Governor.")},
    "rbSetupGovType_E": {"text": "electric", "toolTip": option_help(
        "Enables RPM governing for helicopters with electric motor and speed controller. RPM "
        "signal is sent from ESC or brushless phase sensor to RPM input port. ESC must provide "
        "linear throttle output and mustn't use any soft start or governor mode.")},
    "rbSetupGovType_N": {"text": "nitro", "toolTip": option_help(
        "Enables RPM governing for helicopters with combustion engine. To measure RPM a "
        "magentic or optical sensor may be used. Connect the sensor at RPM input port.")},
    # Parameter Overview, A to F
    "label_101": {"text": "<b>Swashplate quick trim/<br >\nAttitudeControl trim°</b>"},
    "label_99": {"text": "<b>Control behavior</b>"},
    "label_97": {"text": "<b>Swashplate pitching up compensation</b>"},
    "label_93": {"text": "<b>Stick deadband</b>"},
    "label_91": {"text": "<b>Tail ZizeZOD</b>"},
    "rbParameterControlBehavior1": {"text": "normal", "toolTip": expo_rate(50, 75, 65, 70)},
    "rbParameterControlBehavior2": {"text": "sport*", "toolTip": expo_rate(30, 85, 50, 80)},
    "rbParameterControlBehavior3": {"text": "pro", "toolTip": expo_rate(20, 95, 40, 90)},
    "rbParameterControlBehavior4": {"text": "extreme", "toolTip": expo_rate(10, 100, 30, 100)},
    "rbParameterControlBehavior5": {"text": "transmitter",
                                    "toolTip": expo_rate(0, 100, 15, 100)},
    "rbParameterStickDeadband1": {"text": "Preset 1"},
    "rbParameterStickDeadband2": {"text": "Preset 2*"},
    "rbParameterStickDeadband3": {"text": "Preset 3"},
    "rbParameterStickDeadband4": {"text": "Preset 4"},
    "rbParameterStickDeadband5": {"text": "Preset 5"},
    "rbParameterTailZizeZod1": {"text": "off*"},
    "rbParameterTailZizeZod2": {"text": "low - nor"},
    "rbParameterTailZizeZod3": {"text": "high - nor"},
    "rbParameterTailZizeZod4": {"text": "low - rev"},
    "rbParameterTailZizeZod5": {"text": "high - rev"},
    # Parameter Overview, G to M
    "label_61": {"text": "<html><head/><body><b>RPM Governor - Throttle response</b>"
                         "</body></html>"},
    "label_67": {"text": "<b>RPM Governor - Initial spool up rate</b>"},
    "label_70": {"text": "<b>RPM Governor - Quick change rate</b>"},
    "label_71": {"text": "<b>Torvel Technology - Operation Mode</b>"},
    "label_72": {"text": "<b>Torvel Technology - Hovering pitch°</b>"},
    "rbParameterCyclicResponse1": {"text": "normal*"},
    "rbParameterCyclicResponse2": {"text": "slightly increased"},
    "rbParameterCyclicResponse3": {"text": "increased"},
    "rbParameterCyclicResponse4": {"text": "high"},
    "rbParameterCyclicResponse5": {"text": "very high"},
    "rbParameterPitchBoost1": {"text": "off*"},
    "rbParameterPitchBoost2": {"text": "low"},
    "rbParameterPitchBoost3": {"text": "medium"},
    "rbParameterPitchBoost4": {"text": "high"},
    "rbParameterPitchBoost5": {"text": "very high"},
    "rbParameterThrottleResponse0": {"text": "slow"},
    "rbParameterThrottleResponse1": {"text": "normal"},
    "rbParameterThrottleResponse2": {"text": "slightly increased"},
    "rbParameterThrottleResponse3": {"text": "increased*"},
    "rbParameterThrottleResponse4": {"text": "fast"},
    "rbParameterThrottleResponse5": {"text": "aggressive"},
    "rbParameterInitialSpoolupRate1": {"text": "50 rpm/s"},
    "rbParameterInitialSpoolupRate2": {"text": "100 rpm/s"},
    "rbParameterInitialSpoolupRate3": {"text": "200 rpm/s*"},
    "rbParameterInitialSpoolupRate4": {"text": "300 rpm/s"},
    "rbParameterInitialSpoolupRate5": {"text": "400 rpm/s"},
    "rbParameterBailoutSpoolupRate1": {"text": "use spool up rate"},
    "rbParameterBailoutSpoolupRate2": {"text": "300 rpm/s"},
    "rbParameterBailoutSpoolupRate3": {"text": "500 rpm/s*"},
    "rbParameterBailoutSpoolupRate4": {"text": "700 rpm/s"},
    "rbParameterBailoutSpoolupRate5": {"text": "900 rpm/s"},
    "rbParameterAttitudeControl0": {"text": "off*"},
    "rbParameterAttitudeControl1": {"text": "Bail out rescue", "toolTip": ATTITUDE_TIP},
    "rbParameterAttitudeControl2": {"text": "Bail out w. pitch", "toolTip": ATTITUDE_PITCH_TIP},
    "rbParameterAttitudeControl3": {"text": "3D - Mode", "toolTip": ""},
    "rbParameterAttitudeControl4": {"text": "3D with pitch", "toolTip": ATTITUDE_PITCH_TIP},
    "rbParameterAttitudeControl5": {"text": "Trainer mode", "toolTip": ""},
    "lblParameterOverviewM": {"text": "Adjust by giving aileron stick input. Reset with rudder "
                                      "stick input."},
    # Governor Setup
    "label_106": {"text": "<html><head/><body><b>Test mode°</b></body></html>"},
    "label_116": {"text": "<html><head/><body><b>Motor Off/Idle Position°</b></body></html>"},
    "label_119": {"text": "<html><head/><body><b>Full Throttle Position°</b></body></html>"},
    "label_122": {"text": "<b>Transmitter setup°</b>"},
    "label_129": {"text": "<b>Signal divider</b>"},
    "label_127": {"text": GEAR_TITLE},
    "rbGovernorRPMPrescaler1": {"text": "no division", "toolTip": DIVIDER_TIP.format(1, "", "", 2)},
    "rbGovernorRPMPrescaler2": {"text": "2", "toolTip": DIVIDER_TIP.format(2, "s", "s", 4)},
    # Update Firmware
    "label_53": {"text": "Since availability of the Online Update functionality, file based "
                         "updates are deprecated.\nIf you, nevertheless, received an update "
                         "file from Zorvan Support, you can upload it to your device using the "
                         "\"Update from file...\" button."},
}

HELP = {
    "label_7": "The KM521 can be mounted in nearly all possible orientations. The only "
               "restriction is that the pin row must point in or against flying direction and "
               "the egdes of the device must be parallel to the rotation axis of the "
               "helicopter.",
    "label_43": "To optimize the flying performance of KM521 the servo frequency (pulse rate) "
                "should be as high as possible! Nevertheless, if you experience an unusual high "
                "power consumption of the receiver power supply or if the servos get hot you "
                "should immediately reduce the frequency. When using a servo that allows a "
                "higher frequency than KM521 offers please select the next lower frequency that "
                "is closest to the given frequency. Using a lower frequency is always possible, "
                "only too high frequencies can damage the servo and/or will cause the servo to "
                "not work properly.",
    "label_45": "At Setup menu point C you can select the pulse length for the tail servo‘s "
                "center position. Almost all commercially available servos have the center "
                "position somewhere in between 1500 and 1520 μs (the exact value is not "
                "important!). But there are a few special rudder servos on the market which use "
                "a reduced center position pulse length.",
    "label_48": "To optimize the flying performance of KM521 the servo frequency (pulse rate) "
                "should be as high as possible! Nevertheless, if you experience an unusual high "
                "power consumption of the receiver power supply or if the servos get hot you "
                "should immediately reduce the frequency. When using a servo that allows a "
                "higher frequency than KM521 offers please select the next lower frequency that "
                "is closest to the given frequency. Using a lower frequency is always possible. "
                "Only too high frequencies can damage the servo and/or will cause the servo to "
                "not work properly.<br />\n<br />\n<b>Note:</b> 560Hz can only be used in "
                "combination with 760 us center pulse!",
    "label_49": "At Setup menu point E you adjust the best possible servo throw for your tail "
                "rotor. The optimum throw is determined by the maximum possible control travel "
                "of the tail mechanism or based on the maximum allowed angle of attack of the "
                "tail rotor blades that will not lead to an aerodynamic stall of the blades.",
    "label_50": "If you move the helicopter by hand around its vertical axis, the gyro must "
                "actuate a rudder servo movement to compensate this rotation. In case the gyro "
                "does not move the tail rotor to the correct direction you have to reverse the "
                "gyro direction at Setup menu point F.",
    "label_51": "Usually mounting the servo arm at exact 90 degrees to the linkage rod will not "
                "work out perfectly by default. At this Setup menu point you can fine trim "
                "every single servo‘s center position electronically.",
    "label_52": "At Setup menu point H you can choose the electronic swashplate mixer your "
                "helicopter requires or choose “mechanical“ for switching of the electronic "
                "swashplate mixer if your helicopter has a mechanical mixer. Select and edit "
                "\"Custom\" when a special swash mixing type is needed, i.e. one with virtual "
                "swash phasing for scale helicopters.",
    "label_54": "At Setup menu point I you adjust the correct swashplate servo directions by "
                "choosing one fo the four given combinations. Move the thrust stick and check "
                "if the swashplate moves up and down horizontally. The direction itself is not "
                "yet important. If one or more servos are not running in the right direction "
                "choose another combination of servo directions. When the correct combination "
                "is found use your transmitter's reverse function to set the correct control "
                "directions for aileron, elevator and collective pitch.<br />\n<br />\n"
                "<b>Attention:</b> Do not change the servo directions of KM521 in order to "
                "change control directions of the transmitter!",
    "label_55": "At Setup menu point J the cyclic pitch ratio is teached to KM521. This also "
                "determines the correct servo throw necessary for this helicopter.",
    "label_57": "At Setup menu point K you adjust the maximum desired negative and positive "
                "collective pitch and set the internal pitch direction which is necessary for "
                "Torvel Technology Bail out rescue mode with pitch and 3D-Mode with pitch.",
    "label_58": "At Setup menu point L you adjust the maximum possible tilting of the "
                "swashplate for aileron and elevator and the maximum allowed servo movement. "
                "The servo deflection will be limited in a circular path similar to a cyclic "
                "ring function.",
    "label_59": "At Setup menu point M you check if the sensors for aileron and elevator are "
                "measuring the correct direction. This can be directly verified when you roll "
                "or tilt the helicopter by hand. The swashplate must always steer against the "
                "rotational movement.There are four possible options to choose from, one of "
                "them will give the correct swash movement.<br />\n<br />\n<b>Check this "
                "function painstakingly as wrong gyro compensation will cause the helicopter to "
                "tip over and crash when trying to takeoff!</b>",
    "label_63": "This menu point is only accessible if you have installed the RPM Governor "
                "feature on your device!",
    "label_101": "The first menu point of the Parameter menu gives you the possibility to "
                 "easily adjust your servo center trim on the flying field as for instance your "
                 "helicopter does slowly drift in hovering flight or when it doesn’t climb out "
                 "straight on collective pitch inputs. Additionaly when using the Torvel "
                 "Technology feature you may trim the reference point for the artificial "
                 "horizon in case the heli is not leveled correctly.",
    "label_99": "At Parameter menu point B you can choose between different control "
                "behaviors/control styles for your helicopter. This includes the maximum "
                "rotation rate of the helicopter as well as how sensitive KM521 will react to "
                "stick inputs for aileron, elevator and rudder around the stick centre (Stick "
                "expo).",
    "label_97": "While in fast forward flight apply jerky collective pitch inputs to test this "
                "parameter. The helicopter should mainly remain in its horizontal path during "
                "climbing and descending. If the nose of the helicopter is pitching up and down "
                "heavily like a swimming dolphin, increase the value at Parameter menu point C "
                "to compensate for this effect. But if the value is too high, the helicopter "
                "might feel sluggish and lazy. Try to find the lowest suitable setting. Note "
                "that the Cyclic gain (Dial 1) must be set as high as possible, otherwise the "
                "pitching up effect maybe a result of too low reaction of the gyro system in "
                "general.",
    "label_95": "This parameter comes into play when the tail gyro is operated in HeadingLock "
                "mode. It determines how hard the tail gyro tries to maintain a given rotation "
                "rate from the transmitter. If the rate consistency is too low, pirouettes will "
                "be inconsistent during fast forward flight or in crosswind conditions and the "
                "helicopter will slowly drift on the vertical axis when in stationary hovering "
                "flight with crosswinds. If the value is set too high, the tail rotor will "
                "respond delayed to fast directional changes and the rudder stick control does "
                "feel very inprecise. Also it is possible that the tail will bounce back slowly "
                "after stopping from a rotation and commute gently while hovering or flying "
                "around. So only adjust this parameter as high as necessary.",
    "label_93": "The deadband is the range around the very center of the stick in which KM521 "
                "will not react to stick inputs.",
    "label_91": "The advantage of always knowing the pitch and cyclic load on the helicopter "
                "allows KM521 to precompensate for the torque variations on the tail rotor, "
                "just before any noticeable deviation occurs. This method of torque "
                "precompensation (ZizeZOD) relieves the tail control loop and improves the tail "
                "performance, especially when using KM521 on helicopters with insufficient tail "
                "authority and/or extreme motor torque (e.g. well powered electric helicopters) "
                "where the tail does blow out shortly when applying a sudden pitch or cyclic "
                "input.",
    "label_89": "With point G can be set how aggressive KM521 will respond to cyclic control "
                "commands (roll and pitch). This can reduce the usual uniform and linear "
                "control feeling of flybarless systems and approach it to the feeling of a "
                "flybared helicopter.",
    "label_87": "Parameter point H allows you to setup the collective pitch boost function. "
                "This function causes that the faster you move the thrust stick, the more "
                "additional collective pitch will be exposed. This can be especially useful in "
                "3D aerobatics when very rapid collective pitch changes are necessary for "
                "certain flight maneuvers as hereby dynamically the required control stick "
                "deflection will be reduced.",
    "label_61": "Use Parameter menu point I to change the response of the RPM Governor control. "
                "This determines how fast and hard the system will open the throttle when the "
                "rotor rpm changes.",
    "label_67": "When activating the RPM Governor this will not apply full throttle immediately "
                "but will increase the rotor head speed slowly until the desired preset head "
                "speed is reached. At menu point J you can determine how quickly this soft "
                "start occurs when the RPM Governor is activated initially. The speed is given "
                "in number of revolutions by how much the rotor speed is increased per second.",
    "label_70": "If the RPM Governor is already enabled and you change the preset rotor head "
                "speed in the transmitter (i.e. by switching to a different flight mode), there "
                "will not be an abrupt change but the system will increase the rotor rpm with a "
                "given spool up rate that can be set at menu point K. This rate also determines "
                "how fast the rotor head speed will increase when reactivating the RPM Governor "
                "after an autorotation maneuver (Autorotation bailout).",
    "label_71": "At Parameter menu point L you can choose between five different Torvel "
                "Technology operation modes.",
    "label_72": "At Parameter menu point M the collective pitch will automatically be set to "
                "hovering position which will be used when Torvel Technology is activated and "
                "the helicopter is oriented horizontally. Ideally the pitch angle is exactly as "
                "large as it is necessary to maintain a stationary hovering flight without "
                "ascending or descending. Typically this is somewhere in the range between 5 "
                "and 6 degrees. Depending on your personal preference you may also use a higher "
                "pitch so that the heli climbs up and gains altitude when Torvel Technology is "
                "activated.",
}

DROPPED = {
    "rbSetupSwashMixer0": ["toolTip"],
    "rbParameterControlBehavior0": ["toolTip"],
    "rbParameterTailZizeZod0": ["toolTip"],
}

MOVED_TIPS = {
    "rbSetupSwashFrequ3": "frmSetupOverviewB3",
    "rbParameterTailZizeZod5": "frmParameterOverviewF5",
}
