"""Setup Overview tab: the unit's Setup menu, points A to N."""

from blocks import label
from easysetup import (LARGE, OPTION_HELP, instruction, menu_header_and_grid, menu_tab, option,
                       option_cell)
from formgen import Widget, flags, string

HELP_A = ("TYRLIN PLUS can be mounted in nearly all possible orientations. The only restriction "
          "is that the main connection terminal must point in or against flying direction and "
          "the egdes of the device must be parallel to the rotation axis of the helicopter.")
HELP_B = ("To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be "
          "as high as possible! Nevertheless, if you experience an unusual high power consumption "
          "of the receiver power supply or if the servos get hot you should immediately reduce "
          "the frequency. When using a servo that allows a higher frequency as TYRLIN PLUS allows "
          "please select the next lower frequency that is closest to the given frequency. Using a "
          "lower frequency is always possible, only too high frequencies can damage the servo "
          "and/or will cause the servo to not work properly.")
HELP_C = ("At Setup menu point C you can select the pulse length for the rudder servo‘s center "
          "position. Almost all commercially available servos have the center position somewhere "
          "in between 1500 and 1520 μs (the exact value is not important!). But there are a few "
          "special rudder servos on the market which use a reduced center position pulse length.")
HELP_D = ("To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be "
          "as high as possible! Nevertheless, if you experience an unusual high power consumption "
          "of the receiver power supply or if the servos get hot you should immediately reduce "
          "the frequency. When using a servo that allows a higher frequency than TYRLIN PLUS "
          "offers please select the next lower frequency that is closest to the given frequency. "
          "Using a lower frequency is always possible. Only too high frequencies can damage the "
          "servo and/or will cause the servo to not work properly.<br />\n<br />\n<b>Note:</b> "
          "560Hz can only be used in combination with 760 us center pulse!")
HELP_E = ("At Setup menu point E you adjust the best possible servo throw for your tail rotor. "
          "The optimum throw is determined by the maximum possible control travel of the tail "
          "mechanism or based on the maximum allowed angle of attack of the tail rotor blades "
          "that will not lead to an aerodynamic stall of the blades.")
HELP_F = ("If you move the helicopter by hand around its vertical axis, the gyro must actuate a "
          "rudder servo movement to compensate this rotation. In case the gyro does not move the "
          "tail rotor to the correct direction you have to reverse the gyro direction at Setup "
          "menu point F.")
HELP_G = ("Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work "
          "out perfectly by default. At this Setup menu point you can fine trim every single "
          "servo‘s center position electronically.")
HELP_H = ("At Setup menu point H you can choose the electronic swashplate mixer your helicopter "
          "requires or choose “mechanical“ for switching of the electronic swashplate mixer if "
          "your helicopter has a mechanical mixer. Select and edit \"Custom\" when a special "
          "swash mixing type is needed, i.e. one with virtual swash phasing for scale "
          "helicopters.")
HELP_I = ("At Setup menu point I you adjust the correct swashplate servo directions by choosing "
          "one of the four given combinations. Move the thrust stick and check if the swashplate "
          "moves up and down horizontally. The direction itself is not yet important. If one or "
          "more servos are not running in the correct direction choose another combination of "
          "servo directions. When the correct combination is found use your transmitter's "
          "reverse function to set the control directions for aileron, elevator and collective "
          "pitch function.<br />\n<br />\n<b>Attention:</b> Do not change the servo directions "
          "of TYRLIN PLUS in order to change control directions of the transmitter!")
HELP_J = ("At Setup menu point J the cyclic pitch ratio is teached to TYRLIN PLUS. This also "
          "determines the correct servo throw necessary for this helicopter.")
HELP_K = ("At Setup menu point K you adjust the maximum desired negative and positive collective "
          "pitch and set the internal pitch direction which is necessary for AttitudeControl "
          "Bail out rescue mode with pitch and 3D-Mode with pitch.")
HELP_L = ("At Setup menu point L you adjust the maximum possible tilting of the swashplate for "
          "aileron and elevator and the maximum allowed servo movement. The servo deflection "
          "will be limited in a circular path similar to a cyclic ring function.")
HELP_M = ("At Setup menu point M you check if the sensors for aileron and elevator are measuring "
          "the correct direction. This can be directly verified when you roll or tilt the "
          "helicopter by hand. The swashplate must always steer against the rotational "
          "movement.There are four possible options to choose from, one of them will give the "
          "correct swash movement.<br />\n<br />\n<b>Check this function painstakingly as wrong "
          "gyro compensation will cause the helicopter to tip over and crash when trying to "
          "takeoff!</b>")
HELP_N = ("This menu point is only accessible if you have installed the RPM Governor feature on "
          "your device and when TYRLIN PLUS is used in combination with a Single-Line receiver. "
          "Using a Standard type receiver is not applicable!")

# grid row, letter label, letter, title label, title, help text, text after the help wrapper
POINTS = [
    (4, "label_6", "A", "label_7", "Device orientation", HELP_A, ""),
    (5, "label_25", "B", "label_43", "Swashplate servo update rate", HELP_B, ""),
    (6, "label_26", "C", "label_45", "Rudder servo center pulse", HELP_C, ""),
    (7, "label_28", "D", "label_48", "Rudder servo update rate", HELP_D, ""),
    (8, "label_29", "E", "label_49", "Rudder servo limits°", HELP_E, ""),
    (9, "label_30", "F", "label_50", "Tail gyro direction", HELP_F, ""),
    (10, "label_31", "G", "label_51", "Swashplate servo trim°", HELP_G, ""),
    (11, "label_32", "H", "label_52", "Swashplate mixing type", HELP_H, ""),
    (12, "label_33", "I", "label_54", "Swashplate servo directions", HELP_I, ""),
    (13, "label_35", "J", "label_55", "Swashplate servo throw°", HELP_J, ""),
    (14, "label_36", "K", "label_57", "Collective pitch°", HELP_K, "\n"),
    (15, "label_39", "L", "label_58", "Swashplate servo limit°", HELP_L, "\n"),
    (16, "label_40", "M", "label_59", "Swashplate gyro directions", HELP_M, "\n"),
    (17, "label_42", "N", "label_63", "Internal RPM Governor", HELP_N, ""),
]

# column, frame, layout, picture label, settings
LED_CELLS = [
    (2, "frame_2", "horizontalLayout_97", "label_78", dict(label_width=100)),
    (3, "frame_24", "horizontalLayout_95", "label_11", dict(frame_width=100, panel=True,
                                                            margin=None)),
    (4, "frame_3", "horizontalLayout_98", "label_16", dict(label_width=100)),
    (5, "frame_4", "horizontalLayout_99", "label_17", dict(frame_width=100)),
    (6, "frame_5", "horizontalLayout_100", "label_19", dict(label_width=100)),
    (7, "frame_6", "horizontalLayout_101", "label_23", dict(label_width=100)),
    (8, "frame_7", "horizontalLayout_102", "label_24", dict(label_width=100)),
    (9, "frame_17", "horizontalLayout_89", "label_5", dict(frame_width=100, margin=None)),
]

MOUNTING_TIP = (' <table>\n <tr valign="middle">\n    <td><img style="float: left;" src="{}" />'
                '</td>\n    <td style="padding-left: 10px;">{}</td>\n  </tr>\n</table>{}')

# The four attitudes, with the main pin socket to the front (0 to 3) or the rear (4 to 7):
# text, picture, description
ATTITUDES = [
    ("hor./{}", "hor_{}.png", "flat/horizontal,\nsticker on top, main pin socket\nis"),
    ("vertical/{}", "vert_{}.png", "vertical/upright,\nbutton up, main pin socket is\n"),
    ("hor. inv./{}", "hor_inv_{}.png", "flat/horizontal,\nsticker showing to ground, main\npin "
     "socket is"),
    ("vert. inv./{}", "vert_inv_{}.png", "vertical/upright,\nbutton down, main pin socket is\n"),
]
# What follows the table of a tool tip, by index.
MOUNTING_TIP_ENDS = {0: " ", 2: "\n"}


def mounting(index):
    """Text, picture, description and tool-tip end of the mounting with this index."""
    text, picture, description = ATTITUDES[index % 4]
    side = "front" if index < 4 else "rear"
    separator = "" if description.endswith("\n") else " "
    return (text.format(side) + ("*" if index == 0 else ""), picture.format(side),
            f"Device is mounted {description}{separator}showing to the {side}",
            MOUNTING_TIP_ENDS.get(index, ""))


MOUNTING_LAYOUTS = ["horizontalLayout_90", "horizontalLayout_96", "horizontalLayout_91",
                    "horizontalLayout_28", "horizontalLayout_92", "horizontalLayout_93",
                    "horizontalLayout_29", "horizontalLayout_94"]


def mixer_table(ch2, ch3, ratio="100,0%", indent="\t"):
    """The rows of a mixer's tool tip: servo angles and throw ratios."""
    row = '<tr><th>{}</th><td><div align="center">{}</div></td><td><div align="center">{}</div></td></tr>'
    return [f"{indent}<tr><th></th><th>Angle</th><th>Ratio</th></tr>",
            indent + row.format("Servo CH1", "0°", "100,0%"),
            indent + row.format("Servo CH2", ch2, ratio),
            indent + row.format("Servo CH3", ch3, ratio)]


def framed_mixer(ch2, ch3, indent="\t", closing_own_line=False):
    lines = mixer_table(ch2, ch3, indent=indent)
    body = "\n".join(lines)
    close = "\n</table></div>" if closing_own_line else "</table></div>"
    return ('<div style="white-space: nowrap;">\n<table style="margin:5px;" border="1" '
            'cellpadding="3" cellspacing="0">\n' + body + close)


MIXER_135 = ('<html><p>\n<table align="center" border="1" cellpadding="3" cellspacing="0">\n'
             + "\n".join(mixer_table("135°", "225°", ratio="141,4%"))
             + "\n</table></p>\n<p>Use this if the swashplate has equal servo throw ratio "
             "between aileron and elevator. Typically this is designated a 135° or also 140° "
             "swashplate but note that it is not a true 140° swashplate with uniform radius."
             "</p></html>")

GOV_NOTE = ("<br />\n<br />\n<b>Note:</b> RPM Governor function can only be used with "
            "Single-Line receivers and is not applicable with Standard type receivers.")
TIP_GOV_OFF = OPTION_HELP.format("Not using the internal RPM Governor.")
TIP_GOV_ELECTRIC = OPTION_HELP.format(
    "Enables RPM governing for helicopters with electric motor and speed controller. RPM signal "
    "is sent from ESC or brushless phase sensor to TYRLIN'S RPM input. ESC must provide linear "
    "throttle output and mustn't use any soft start or governor mode." + GOV_NOTE)
TIP_GOV_NITRO = OPTION_HELP.format(
    "Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or "
    "optical sensor may be used. Connect the sensor to TYRLIN'S RPM input." + GOV_NOTE)

OWN_PRESET = OPTION_HELP.format("Set your own preset here.")
PULSE_NOTE = ("Note that you can use the center pulse to slightly trim the servos center "
              "position!")

# Rows B, C, D: letter, button stem, spin box, suffix, option-0 tool tip, spin-box tool tip,
# then by index 1..: (column, layout, text, tool tip); index 0 sits in column 2.
PRESET_ROWS = {
    "B": ("rbSetupSwashFrequ", "sbSetupSwashFrequCustomVal", " Hz", OWN_PRESET,
          OPTION_HELP.format("Define your own preset here."), "horizontalLayout", [
              (4, "horizontalLayout_6", "50 Hz*", "Suitable for any servo."),
              (5, "horizontalLayout_24", "65 Hz", "Can be used with most analogue servos."),
              (6, "horizontalLayout_25", "120 Hz", "Can be used with most digital servos."),
              (7, "horizontalLayout_26", "165 Hz",
               "Only use with digital servos that allow high update rate."),
              (8, "horizontalLayout_27", "200 Hz", "Only use with high performance digital servos."),
          ]),
    "C": ("rbSetupTailPulse", "sbSetupTailPulseCustomVal", "  us",
          OPTION_HELP.format("Set your own preset here. " + PULSE_NOTE),
          OPTION_HELP.format("Define your own preset here. " + PULSE_NOTE), "horizontalLayout_3", [
              (4, "horizontalLayout_16", "960 us", "Logictec LTS gyro servos."),
              (6, "horizontalLayout_22", "760 us",
               "Special high-speed gyro servos with super narrow center pulse, i.e. Futaba "
               "BLS251/256, XServo 980BLHV and other (see servo data sheet)."),
              (8, "horizontalLayout_23", "1520 us*",
               "Industry standard for 99% of all servo types and brands."),
          ]),
    "D": ("rbSetupTailFrequ", "sbSetupTailFrequCustomVal", " Hz", OWN_PRESET,
          OPTION_HELP.format("Set your own preset here.<br />\n<br />\n<b>Note:</b> Values higher "
                             "than 396Hz are only possible when using a servo with 760us center "
                             "pulse!"), "horizontalLayout_4", [
              (4, "horizontalLayout_17", "50 Hz*", "Suitable for any servo."),
              (5, "horizontalLayout_18", "165 Hz", "Can be used with most digital gyro servos."),
              (6, "horizontalLayout_19", "270 Hz", "Use with high-speed digital gyro servos."),
              (7, "horizontalLayout_20", "333 Hz",
               "Only use with high performance digital gyro servos."),
              (8, "horizontalLayout_21", "560 Hz",
               "Can only be used in combination with special high-speed gyro servos and 760µs "
               "center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data "
               "sheet)."),
          ]),
}

# Row H by index: column, layout, text, tool tip; index 0 holds the "Custom" link.
MIXERS = [
    (2, "horizontalLayout_5", "", "Set your own preset!"),
    (4, "horizontalLayout_30", "mechanical", OPTION_HELP.format(
        "No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one "
        "function.")),
    (5, "horizontalLayout_31", "90°", framed_mixer("90°", "270°")),
    (6, "horizontalLayout_32", "120°*", framed_mixer("120°", "240°")),
    (7, "horizontalLayout_33", "140°", framed_mixer("140°", "220°", indent="",
                                                     closing_own_line=True)),
    (8, "horizontalLayout_34", "135°/140°(1:1)", MIXER_135),
]
CUSTOM_MIXER_LINK = '<a href="customSwashplateMixer">Custom</A>'

# Row I by index: column, layout, text, value0, value1, value2
SERVO_DIRECTIONS = [
    (2, "horizontalLayout_8", "nor | inv | inv", 1, -1, -1),
    (4, "horizontalLayout_35", "nor | nor | inv*", 1, 1, -1),
    (6, "horizontalLayout_36", "nor | inv | nor", 1, -1, 1),
    (8, "horizontalLayout_37", "nor | nor | nor", 1, 1, 1),
]
# Row M by index: column, layout, text, value0, value1 (the text names value1 first)
SENSOR_DIRECTIONS = [
    (2, "horizontalLayout_10", "inv | inv", -1, -1),
    (4, "horizontalLayout_11", "inv | nor", 1, -1),
    (6, "horizontalLayout_12", "nor | inv", -1, 1),
    (8, "horizontalLayout_13", "nor | nor*", 1, 1),
]
# Row N: suffix, column, layout, button, text, value, tool tip
GOVERNOR_TYPES = {
    "off": (2, "horizontalLayout_87", "rbSetupGovType_noGov", "Governor off*", 0, TIP_GOV_OFF),
    "Electro": (6, "horizontalLayout_14", "rbSetupGovType_E", "electric heli", 1,
                TIP_GOV_ELECTRIC),
    "Nitro": (8, "horizontalLayout_15", "rbSetupGovType_N", "nitro/gas heli", 2, TIP_GOV_NITRO),
}

INSTRUCTIONS = {
    "E": (8, "lblSetupOverviewE", 7, "Use rudder stick to move servo to right endpoint and wait, "
          "then left endpoint and wait (or vice versa)."),
    "J": (13, "lblSetupOverviewJ", 8, "Adjust 6° cyclic pitch on the roll axis (blades aligned "
          "with fuselage) by moving the aileron stick."),
    "K": (14, "lblSetupOverviewK", 8, "Collective stick at max or min position; use aileron "
          "stick to adjust desired pitch. Check Status LED color: BLUE = positive/RED = negative "
          "pitch. Toggle color w. rudder stick"),
    "L": (15, "lblSetupOverviewL", 8, "Move aileron, elevator and thrust stick. Adjust maximum "
          "limit by rudder stick input."),
}
TRIM_CAPTIONS = [(2, "label_65", "reference position"), (4, "lblSetupOverviewG0", "Servo CH1"),
                 (6, "lblSetupOverviewG1", "Servo CH2"), (8, "lblSetupOverviewG2", "Servo CH3")]

# Set-up creates the groups in this order, each with its buttons in this order (by index,
# or by the cell's suffix).
GROUP_ORDER = [
    ("A", [2, 7, 0, 6, 4, 3, 5, 1]),
    ("H", [0, 5, 4, 2, 3, 1]),
    ("I", [3, 0, 1, 2]),
    ("F", ["Rev", "Nor"]),
    ("D", [5, 4, 3, 2, 1, 0]),
    ("C", [3, 2, 1, 0]),
    ("N", ["Nitro", "Electro", "off"]),
    ("B", [3, 1, 2, 5, 4, 0]),
    ("M", [2, 3, 1, 0]),
]


def group(letter):
    return f"btnGrpSetupOverview{letter}"


def frame_name(letter, suffix):
    return f"frmSetupOverview{letter}{suffix}"


def mounting_cell(index):
    text, picture, description, end = mounting(index)
    tip = MOUNTING_TIP.format(LARGE + picture, description, end)
    button = option(f"rbSetupMounting{index}", text, [("ZVValue", index)], group("A"), tip)
    return 2 + index, option_cell(frame_name("A", index), MOUNTING_LAYOUTS[index], button)


def preset_cell(letter, index):
    stem, spin_name, suffix, own_tip, spin_tip, own_layout, presets = PRESET_ROWS[letter]
    if index == 0:
        button = option(stem + "0", "", [("value", 0)], group(letter), own_tip,
                        policy=("Maximum", "Fixed"))
        spin = Widget("QSpinBox", spin_name).tooltip(spin_tip).prop("suffix", string(suffix))
        return 2, option_cell(frame_name(letter, 0), own_layout, button, spin, right=5)
    column, layout_name, text, tip = presets[index - 1]
    button = option(f"{stem}{index}", text, [("value", index)], group(letter),
                    OPTION_HELP.format(tip))
    return column, option_cell(frame_name(letter, index), layout_name, button)


def mixer_cell(index):
    column, layout_name, text, tip = MIXERS[index]
    name = f"rbSetupSwashMixer{index}"
    if index == 0:
        button = option(name, "", [("value", 0)], group("H"), tip, policy=("Maximum", "Fixed"))
        link = label("lblSetupOverviewHCustom").tooltip("Define your own preset!")
        link.prop("textInteractionFlags",
                  flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
        link.text(CUSTOM_MIXER_LINK)
        return column, option_cell(frame_name("H", 0), layout_name, button, link, right=5)
    button = option(name, text, [("value", index)], group("H"), tip)
    return column, option_cell(frame_name("H", index), layout_name, button)


def servo_direction_cell(index):
    column, layout_name, text, *values = SERVO_DIRECTIONS[index]
    properties = list(zip(("value0", "value1", "value2"), values))
    button = option(f"rbSetupSwashServoDir{index}", text, properties, group("I"))
    return column, option_cell(frame_name("I", index), layout_name, button)


def sensor_direction_cell(index):
    column, layout_name, text, *values = SENSOR_DIRECTIONS[index]
    properties = list(zip(("value0", "value1"), values))
    button = option(f"rbSetupSwashSensorDir{index}", text, properties, group("M"))
    return column, option_cell(frame_name("M", index), layout_name, button)


def tail_sensor_cell(suffix):
    column, layout_name, name, text, value = {
        "Nor": (6, "horizontalLayout_2", "rbSetupTailSensorNor", "normal*", 1),
        "Rev": (8, "horizontalLayout_7", "rbSetupTailSensorRev", "inverted", -1),
    }[suffix]
    button = option(name, text, [("value", value)], group("F"))
    return column, option_cell(frame_name("F", suffix), layout_name, button)


def governor_type_cell(suffix):
    column, layout_name, name, text, value, tip = GOVERNOR_TYPES[suffix]
    button = option(name, text, [("ZVValue", value)], group("N"), tip)
    return column, option_cell(frame_name("N_", suffix), layout_name, button, value=value)


CELLS = {
    "A": mounting_cell,
    "B": lambda index: preset_cell("B", index),
    "C": lambda index: preset_cell("C", index),
    "D": lambda index: preset_cell("D", index),
    "F": tail_sensor_cell,
    "H": mixer_cell,
    "I": servo_direction_cell,
    "M": sensor_direction_cell,
    "N": governor_type_cell,
}


def build(page):
    header, grid = menu_header_and_grid(
        ("frmSetupOverviewHeader", "gridLayout_19", "label_66", "lblSetupOverviewHeader"),
        "Setup Overview", "frmSetupOverviewContent", "gridLayout_27", 2, "label_8", LED_CELLS,
        header_policy="Preferred", indent=False)
    for row, letter_name, letter, title_name, title, help_text, help_end in POINTS:
        grid.point(row, letter_name, letter, title_name, title, help_text, first=letter == "A",
                   help_end=help_end)
    rows = {point[2]: point[0] for point in POINTS}
    for letter, order in GROUP_ORDER:
        for key in order:
            column, option_frame = CELLS[letter](key)
            grid.add(option_frame, rows[letter], column)
    for row, name, span, text in INSTRUCTIONS.values():
        grid.add(instruction(name, text), row, 2, 1, span)
    for column, name, text in TRIM_CAPTIONS:
        grid.add(instruction(name, text), rows["G"], column)
    menu_tab(page, "gridLayout_3", "frmSetupOverviewBox", "gridLayout_44", header, grid,
             "label_76", "spacerSetupOverview")
