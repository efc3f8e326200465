"""Parameter Overview tab: the unit's Parameter menu, points A to M."""

from blocks import label, layout
from easysetup import (OPTION_HELP, auto_fill_off, instruction, menu_header_and_grid, menu_tab,
                       option, option_cell)
from formgen import Widget, number

HELP = {
    "A": "The first menu point of the Parameter menu gives you the possibility to easily adjust "
         "your servo center trim on the flying field as for instance your helicopter does slowly "
         "drift in hovering flight or when it doesn’t climb out straight on collective pitch "
         "inputs. Additionaly when using the AttitudeControl feature you may trim the reference "
         "point for the artificial horizon in case the heli is not leveled correctly.",
    "B": "At Parameter menu point B you can choose between different control behaviors/control "
         "styles for your helicopter. This includes the maximum rotation rate of the helicopter "
         "as well as how sensitive TYRLIN PLUS will react to stick inputs for aileron, elevator "
         "and rudder around the stick centre (Stick expo).",
    "C": "While in fast forward flight apply jerky collective pitch inputs to test this "
         "parameter. The helicopter should mainly remain in its horizontal path during climbing "
         "and descending. If the nose of the helicopter is pitching up and down heavily like a "
         "swimming dolphin, increase the value at Parameter menu point C to compensate for this "
         "effect. But if the value is too high, the helicopter might feel sluggish and lazy. Try "
         "to find the lowest suitable setting. Note that the Cyclic gain (Dial 1) must be set as "
         "high as possible, otherwise the pitching up effect maybe a result of too low reaction "
         "of the gyro system in general.",
    "D": "This parameter comes into play when the tail gyro is operated in HeadingLock mode. It "
         "determines how hard the tail gyro tries to maintain a given rotation rate from the "
         "transmitter. If the rate consistency is too low, pirouettes will be inconsistent "
         "during fast forward flight or in crosswind conditions and the helicopter will slowly "
         "drift on the vertical axis when in stationary hovering flight with crosswinds. If the "
         "value is set too high, the tail rotor will respond delayed to fast directional changes "
         "and the rudder stick control does feel very inprecise. Also it is possible that the "
         "tail will bounce back slowly after stopping from a rotation and commute gently while "
         "hovering or flying around. So only adjust this parameter as high as necessary.",
    "E": "The deadzone is the range around the very center of the stick in which TYRLIN PLUS "
         "will not react to stick inputs.",
    "F": "The advantage of always knowing the pitch and cyclic load on the helicopter allows "
         "TYRLIN PLUS to precompensate for the torque variations on the tail rotor, just before "
         "any noticeable deviation occurs. This method of torque precompensation relieves the "
         "tail control loop and improves the tail performance, especially when using TYRLIN PLUS "
         "on helicopters with insufficient tail authority and/or extreme motor torque (e.g. well "
         "powered electric helicopters) where the tail does blow out shortly when applying a "
         "sudden pitch or cyclic input.",
    "G": "With point G can be set how aggressive the TYRLIN PLUS responds to cyclic control "
         "commands (roll and pitch). This can reduce the usual uniform and linear control "
         "feeling of flybarless systems and approach it to the feeling of a flybared helicopter.",
    "H": "Parameter point H allows you to setup the collective pitch boost function. This "
         "function causes that the faster you move the thrust stick, the more additional "
         "collective pitch will be exposed. This can be especially useful in 3D aerobatics when "
         "very rapid collective pitch changes are necessary for certain flight maneuvers as "
         "hereby dynamically the required control stick deflection will be reduced.",
    "I": "Use Parameter menu point I to change the response of the RPM Governor control. This "
         "determines how fast and hard the system will open the throttle when the rotor rpm "
         "changes.",
    "J": "When activating the RPM Governor this will not apply full throttle immediately but "
         "will increase the rotor head speed slowly until the desired preset head speed is "
         "reached. At menu point J you can determine how quickly this soft start occurs when the "
         "RPM Governor is activated initially. The speed is given in number of revolutions by "
         "how much the rotor speed is increased per second.",
    "K": "If the RPM Governor is already enabled and you change the preset rotor head speed in "
         "the transmitter (i.e. by switching to a different flight mode), there will not be an "
         "abrupt change but the system will increase the rotor rpm with a given spool up rate "
         "that can be set at menu point K. This rate also determines how fast the rotor head "
         "speed will increase when reactivating the RPM Governor after an autorotation maneuver "
         "(Autorotation bailout).",
    "L": "At Parameter menu point L you can choose between five different AttitudeControl "
         "operation modes.",
    "M": "At Parameter menu point M the collective pitch will automatically be set to hovering "
         "position, which will be used when AttitudeControl is activated and the helicopter is "
         "oriented horizontally. Ideally the pitch angle is exactly as large as it is necessary "
         "to maintain a stationary hovering flight without ascending or descending. Typically "
         "this is somewhere in the range between 5 and 6 degrees. Depending on your personal "
         "preference you may also use a higher pitch so that the heli climbs up and gains "
         "altitude when AttitudeControl is activated.",
}

# letter: grid row, letter label, title label, title
POINTS = {
    "A": (1, "label_102", "label_101", "Swashplate quick trim/<br>\nAttitudeControl trim°"),
    "B": (2, "label_100", "label_99", "Control style"),
    "C": (3, "label_98", "label_97", "Speed flight stability"),
    "D": (4, "label_96", "label_95", "Rudder rate consistency"),
    "E": (5, "label_94", "label_93", "Stick deadzone"),
    "F": (6, "label_92", "label_91", "Torque precompensation"),
    "G": (7, "label_90", "label_89", "Cyclic response"),
    "H": (8, "label_88", "label_87", "Pitch boost"),
    "I": (9, "label_13", "label_61", "Throttle response"),
    "J": (10, "label_14", "label_67", "Initial spool up rate"),
    "K": (11, "label_20", "label_70", "Quick change rate"),
    "L": (12, "label_27", "lblAttitudeControlFeatures", "AttitudeControl mode"),
    "M": (13, "label_37", "label_72", "AttitudeControl pitch"),
}

# column, frame, layout, picture label, settings
LED_CELLS = [
    (2, "frame_13", "horizontalLayout_107", "label_168", {}),
    (3, "frame_26", "horizontalLayout_109", "label_12", dict(margin=None)),
    (4, "frame_10", "horizontalLayout_104", "label_162", {}),
    (5, "frame_11", "horizontalLayout_105", "label_164", {}),
    (6, "frame_9", "horizontalLayout_103", "label_160", {}),
    (7, "frame_12", "horizontalLayout_106", "label_166", {}),
    (8, "frame_14", "horizontalLayout_108", "label_170", {}),
]


def expo_rate_table(cyclic_expo, cyclic_rate, rudder_expo, rudder_rate):
    cells = [f'<td><div align="center">{value}</div></td>'
             for value in (cyclic_expo, cyclic_rate, rudder_expo, rudder_rate)]
    lines = ['<table border="0">', "</colgroup>  <tr>", "<th></th>", "<th>Expo</th>",
             "<th>Rate</th>", "</tr>", "<tr>", "<th>Cyclic</th>", cells[0], cells[1], "</tr>",
             "<tr>", "<th>Rudder</th>", cells[2], cells[3], "</tr>", "</table>"]
    return "\n" + "".join(" " * 40 + line + "\n" for line in lines) + " " * 38


def torque_table(cyclic, thrust):
    return (f'<table border="0">\n  <tr>\n    <th>Cyclic</th>\n    <td><div align="center">'
            f'{cyclic}</div></td>\n  </tr>\n  <tr>\n    <th>Thrust</th>\n    <td><div '
            f'align="center">{thrust}</div></td>\n  </tr>\n</table>')


def attitude_tip(text):
    return (OPTION_HELP.format(text), False)


OWN_PRESET = "Set your own preset!"
LINK_TIP = "Define your own preset!"
EMPTY = ("", False)

def numbered(texts, numbers):
    """Options whose tool tip, set once by set-up, is the number they stand for (None: no
    tool tip)."""
    return [(text, (str(value), False) if value is not None else None)
            for text, value in zip(texts, numbers)]


# A row's options 1 to 5: (text, tool tip); a tool tip is a translated text, (text, False)
# for one that set-up gives, or None.
GRADES = ["very low", "low", "medium*", "high", "very high"]
PRESETS = {
    "B": [("normal", expo_rate_table(50, 75, 65, 70)),
          ("sport*", expo_rate_table(30, 85, 50, 80)),
          ("pro", expo_rate_table(20, 95, 40, 90)),
          ("extreme", expo_rate_table(10, 100, 30, 100)),
          ("TX mode", expo_rate_table(0, 100, 15, 100))],
    "C": numbered(GRADES, [35, 42, 50, 58, 65]),
    "D": numbered(GRADES, [50, 64, 78, 92, 106]),
    "E": numbered(["very small", "small*", "medium", "large", "very large"], [10, 30, 50, 70, 90]),
    "F": [("off*", None), ("low - nor.", torque_table(8, 20)),
          ("high - nor.", torque_table(15, 40)), ("low - inv.", torque_table(8, 20)),
          ("high - inv.", torque_table(15, 40))],
    "G": numbered(["normal*", "slightly increased", "increased", "aggressive", "very aggressive"],
                  [0, 8, 14, 26, 50]),
    "H": numbered(["off*", "low", "medium", "high", "very high"], [0, 7, 15, 24, 34]),
    "I": [(text, EMPTY) for text in ["normal*", "slightly increased", "increased", "aggressive",
                                     "very aggressive"]],
    "J": [("50 rpm/s", EMPTY), ("100 rpm/s", EMPTY), ("200 rpm/s*", EMPTY),
          ("300 rpm/s", ("24", False)), ("400 rpm/s", EMPTY)],
    "K": [(text, EMPTY) for text in ["use spool up rate", "300 rpm/s", "500 rpm/s*", "700 rpm/s",
                                     "900 rpm/s"]],
    "L": [("Bail out rescue", attitude_tip(
              "Helicopter will always turn back into normal hovering position. Collective pitch "
              "will be applied as set at menu point M.")),
          ("Bail out w. pitch", attitude_tip(
              "Helicopter will always turn back into normal hovering position.")),
          ("3D - Mode", attitude_tip(
              "Helicopter will turn to normal or inverted hovering position, depending on which "
              "one is closer.")),
          ("3D - Mode w. pitch", attitude_tip(
              "Helicopter will turn to normal or inverted hovering position and collective pitch "
              "will be applied as set at menu point M.")),
          ("Flight trainer mode", attitude_tip(
              "Helicopter will be held in normal or inverted hovering position. Stick input is "
              "limited to a maximum tilt angle of 45 degrees by default."))],
}

# letter: button stem, value property, layouts of options 0 to 5
ROWS = {
    "B": ("rbParameterControlBehavior", "value", [41, 43, 44, 60, 45, 61]),
    "C": ("rbParameterSwashPitchingUp", "value", [38, 48, 46, 54, 47, 55]),
    "D": ("rbParameterTailHeadlinglockGain", "value", [9, 49, 50, 51, 52, 53]),
    "E": ("rbParameterStickDeadband", "value", [40, 56, 57, 58, 59, 67]),
    "F": ("rbParameterTailZizeZod", "value", [68, 69, 70, 79, 71, 80]),
    "G": ("rbParameterCyclicResponse", "value", [72, 74, 75, 76, 77, 78]),
    "H": ("rbParameterPitchBoost", "value", [73, 62, 63, 64, 65, 66]),
    "I": ("rbParameterThrottleResponse", "ZVValue", [39, 114, 115, 116, 117, 118]),
    "J": ("rbParameterInitialSpoolupRate", "ZVValue", [110, 122, 123, 124, 125, 126]),
    "K": ("rbParameterBailoutSpoolupRate", "ZVValue", [120, 127, 128, 129, 130, 131]),
    "L": ("rbParameterAttitudeControl", "ZVValue", [82, 136, 236, 133, 134, 135]),
}

# What stands beside the button of option 0: a spin box (name, range and step or None), a
# "Custom" link (name, target) or the caption of row I.
SPIN_BOXES = {
    "C": ("sbParameterSwashPitchingUpCustomVal", None),
    "D": ("sbParameterTailHeadinglockGainCustomVal", None),
    "E": ("sbParameterStickDeadbandCustomVal", None),
    "G": ("sbParameterCyclicResponseCustomVal", None),
    "H": ("sbParameterPitchBoostCustomVal", None),
    "J": ("sbParameterInitialSpoolupRateCustomVal", (10, 1000, 20, 200)),
    "K": ("sbParameterBailoutSpoolupCustomVal", (0, 1000, 20, 500)),
}
LINKS = {
    "B": ("lblParameterOverviewBCustom", "customControlBehavior"),
    "F": ("lblParameterOverviewFCustom", "customZizeZod"),
}
# Row L's options stand under their own LED states.
ATTITUDE_COLUMNS = [2, 3, 4, 5, 6, 8]

INSTRUCTION_A = ("Use aileron and elevator stick to trim, hold button 2s to trim rudder. Reset "
                 "all by rudder stick input.\nSwitch trim mode by activating AttitudeControl "
                 "using the AttitudeControl switch channel.")
INSTRUCTION_M = "Adjust by giving aileron stick input. Reset with rudder stick input."


def spin_box(name, limits):
    """A custom value's spin box; limits: minimum, maximum, step and value, or None."""
    spin = Widget("QSpinBox", name)
    if limits:
        minimum, maximum, step, value = limits
        spin.number("minimum", minimum).number("maximum", maximum)
        spin.number("singleStep", step).number("value", value)
    return spin


def companion(letter):
    if letter in SPIN_BOXES:
        return spin_box(*SPIN_BOXES[letter])
    if letter in LINKS:
        name, target = LINKS[letter]
        return label(name).tooltip(LINK_TIP).text(f'<a href="{target}">Custom</a>')
    if letter == "I":
        return label("lbParameterOverviewI0").tooltip("", notr=True).text("soft")
    return None


def custom_option(letter):
    """Option 0: the custom value (or row I's "soft", row L's "off*")."""
    stem, prop, layouts = ROWS[letter]
    if letter == "L":
        button = option(stem + "0", "off*", [(prop, 0)], group(letter), EMPTY,
                        policy=("Minimum", "Fixed"))
    else:
        text = None if letter == "F" else ""
        tip = OWN_PRESET if letter in LINKS else None
        button = option(stem + "0", text, [(prop, 0)], group(letter), tip,
                        policy=("Maximum", "Fixed"))
    controls = [button] + [control for control in [companion(letter)] if control]
    right = 0 if letter == "L" else 5
    return option_cell(cell_name(letter, 0), f"horizontalLayout_{layouts[0]}", *controls,
                       right=right, value=0 if letter in "IJKL" else None)


def preset_option(letter, index):
    stem, prop, layouts = ROWS[letter]
    text, tip = PRESETS[letter][index - 1]
    button = option(f"{stem}{index}", text, [(prop, index)], group(letter), tip)
    right = 5 if letter in "BCDEFGH" else 0
    return option_cell(cell_name(letter, index), f"horizontalLayout_{layouts[index]}", button,
                       right=right, value=index if letter in "IJKL" else None)


def cell_name(letter, index):
    return f"frmParameterOverview{letter}{index}"


def group(letter):
    return f"btnGrpParameterOverview{letter}"


def column_of(letter, index):
    return ATTITUDE_COLUMNS[index] if letter == "L" else (2 if index == 0 else 3 + index)


def option_frames(letter):
    """The row's option cells in the order set-up creates them: (column, frame)."""
    order = range(5, -1, -1) if letter == "B" else range(6)
    for index in order:
        frame = custom_option(letter) if index == 0 else preset_option(letter, index)
        if letter == "L" and index == 2:
            # This option's cell sits in a plain frame of its own.
            holder = Widget("QFrame", "frame_52").frame_shape("NoFrame", "Plain")
            holder.set_layout(layout("QHBoxLayout", "horizontalLayout_132",
                                     margins=(0, 0, 0, 0))).layout.add(frame)
            frame = holder
        yield column_of(letter, index), frame


def pitch_instruction(text=INSTRUCTION_M):
    holder = Widget("QFrame", "frame_51").frame_shape("NoFrame", "Plain")
    box = holder.set_layout(layout("QHBoxLayout", "horizontalLayout_119",
                                   margins=(None, 0, None, 0))).layout
    box.add(instruction("lblParameterOverviewM", text))
    return holder


def build(page):
    header, grid = menu_header_and_grid(
        ("frmParameterOverviewHeader", "gridLayout_24", "label_68", "lblParameterOverviewHeader"),
        "Parameter Overview", "frmParameterOverviewContent", "gridLayout_6", 0, "label_109",
        LED_CELLS)
    for letter, (row, letter_name, title_name, title) in POINTS.items():
        heading = grid.point(row, letter_name, letter, title_name, title, HELP[letter],
                             first=letter == "A", letter_margin=5 if letter <= "H" else None)
        if letter <= "H":
            auto_fill_off(heading)
        if letter == "A":
            heading.prop("toolTipDuration", number(-1))
    trim = instruction("lblPArameterOverviewA", INSTRUCTION_A).number("margin", 2)
    grid.add(trim, POINTS["A"][0], 2, 1, 7)
    for letter in ROWS:
        for column, frame in option_frames(letter):
            grid.add(frame, POINTS[letter][0], column)
    grid.add(pitch_instruction(), POINTS["M"][0], 2, 1, 7)
    menu_tab(page, "gridLayout_5", "frmParameterOverviewBox", "gridLayout_47", header, grid,
             "label_77", "spacerParameterOverview")
