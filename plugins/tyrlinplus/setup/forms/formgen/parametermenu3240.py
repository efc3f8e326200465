"""Parameter Overview tab of the FBL 3.2 and 4.0 forms: the unit's Parameter menu.

Option n of a row stands under the n-th state of STEPS (option 0, the custom value, under
"off"); the FBL 4.0 menu adds the governor's points I to K and the attitude control's L and M.
"""

from blocks import layout
from easysetup import footnote, instruction, menu_header_and_grid, menu_tab, option, option_cell
from formgen import Widget
from menus3240 import (BLUE, BLUE_FLASHING, COLUMNS_32, COLUMNS_40_PLAIN, OFF, PURPLE,
                       PURPLE_FLASHING, RED, RED_FLASHING, first_column, last_column, led_cells,
                       span_title)
from parametermenu import companion, numbered, pitch_instruction, spin_box, torque_table

STEPS = [OFF, PURPLE, RED_FLASHING, RED, BLUE_FLASHING, BLUE]

# letter: grid row, letter label, title label
POINTS = {
    "A": (1, "label_102", "label_101"),
    "B": (2, "label_100", "label_99"),
    "C": (3, "label_98", "label_97"),
    "D": (4, "label_96", "label_95"),
    "E": (5, "label_94", "label_93"),
    "F": (6, "label_92", "label_91"),
    "G": (7, "label_90", "label_89"),
    "H": (8, "label_88", "label_87"),
    "I": (9, "label_13", "label_61"),
    "J": (10, "label_14", "label_67"),
    "K": (11, "label_20", "label_70"),
    "L": (12, "label_27", "label_71"),
    "M": (13, "label_37", "label_72"),
}
TITLES = {
    "B": "<b>Control behavior</b>",
    "C": "Swashplate - <b>pitching up behavior</b>",
    "D": "Tail - <b>HeadingLock gain</b>",
    "E": "<b>Stick deadband</b>",
    "F": "Tail - <b>torque precompensation (ZizeZOD)</b>",
    "G": "<b>Cyclic response</b>",
    "H": "<b>Pitch boost</b>",
}

BUTTONS = {"B": "rbParameterControlBehavior", "C": "rbParameterSwashPitchingUp",
           "D": "rbParameterTailHeadlinglockGain", "E": "rbParameterStickDeadband",
           "F": "rbParameterTailZizeZod", "G": "rbParameterCyclicResponse",
           "H": "rbParameterPitchBoost", "I": "rbParameterThrottleResponse",
           "J": "rbParameterInitialSpoolupRate", "K": "rbParameterBailoutSpoolupRate",
           "L": "rbParameterAttitudeControl"}


def expo_rate_table(cyclic_expo, cyclic_rate, rudder_expo, rudder_rate):
    def cells(*values):
        return "".join(f'    <td><div align="center">{value}</div></td>\n' for value in values)

    return ('<table border="0">\n</colgroup>  <tr>\n    <th></th>\n    <th>Expo</th>\n'
            "    <th>Rate</th>\n  </tr>\n  <tr>\n    <th>Cyclic</th>\n"
            + cells(cyclic_expo, cyclic_rate) + "  </tr>\n  <tr>\n    <th>Rudder</th>\n"
            + cells(rudder_expo, rudder_rate) + "  </tr>\n</table>")


GRADES = ["very low", "low", "medium*", "high", "very high"]
HOVERING = "Helicopter will always turn to normal hovering position"
HOVERING_WITH_PITCH = (f"{HOVERING} and control collective pitch as set at menu point L.", False)

# Options 1 to 5 (row L: 0 to 5): (text, tool tip); a tool tip is a translated text,
# (text, False) for one that set-up gives, or None.
PRESETS = {
    "B": [("normal", expo_rate_table(50, 75, 65, 70)),
          ("sport*", expo_rate_table(30, 85, 50, 80)),
          ("pro", expo_rate_table(20, 95, 40, 90)),
          ("extreme", expo_rate_table(10, 100, 30, 100)),
          ("transmitter", expo_rate_table(0, 100, 15, 100))],
    "C": numbered(GRADES, [35, 42, 50, 58, 65]),
    "D": numbered(GRADES, [50, 64, 78, 92, 106]),
    "E": numbered(["Preset 1", "Preset 2*", "Preset 3", "Preset 4", "Preset 5"],
                  [10, 30, 50, 70, 90]),
    "F": [("off*", None), ("low - nor", torque_table(8, 20)), ("high - nor", torque_table(15, 40)),
          ("low - rev", torque_table(8, 20)), ("high - rev", torque_table(15, 40))],
    "G": numbered(["normal*", "slightly increased", "increased", "high", "very high"],
                  [0, 8, 14, 26, 50]),
    "H": numbered(["off*", "low", "medium", "high", "very high"], [0, 7, 15, 24, 34]),
    "I": numbered(["smooth", "moderate*", "medium", "fast", "aggressive"], [3, 7, 11, 15, 19]),
    "J": numbered(["50 rpm/s", "100 rpm/s", "200 rpm/s*", "300 rpm/s", "400 rpm/s"],
                  [None, None, None, 24, None]),
    "K": numbered(["use initial spool up", "300 rpm/s", "500 rpm/s*", "700 rpm/s", "900 rpm/s"],
                  [None] * 5),
    "L": [("off*", None), ("Bail out rescue", (HOVERING + ".", False)),
          ("Bail out w. pitch", HOVERING_WITH_PITCH), ("3D - Mode", None),
          ("3D - Mode w. pitch", HOVERING_WITH_PITCH), ("Flight trainer mode", None)],
}
# Row L has no custom value and heads its options with states of its own.
ATTITUDE_STATES = [OFF, PURPLE_FLASHING, PURPLE, RED_FLASHING, RED, BLUE]


class ParameterMenu:
    """What one generation's Parameter menu has of its own.

    letters: the points with options; leds: (state, frame, picture label, settings) of the
    status-LED row; titles: the titles of its own; trim: the name and text of point A's
    instruction; group_orders: the order in which a group gets its buttons where it is not
    0 to 5; frame_tips: options whose tool tip is their cell's; textless: custom buttons
    that get no text at all; hover_pitch: point M's instruction, where the menu has it.
    """

    def __init__(self, columns, letters, leds, header_layout, titles, trim, group_orders=None,
                 frame_tips=(), textless=(), hover_pitch=None, box_shape="StyledPanel",
                 trim_margin=None):
        self.columns = columns
        self.letters = letters
        self.leds = leds
        self.header_layout = header_layout
        self.titles = dict(TITLES, **titles)
        self.trim = trim
        self.trim_margin = trim_margin
        self.group_orders = group_orders or {}
        self.frame_tips = frame_tips
        self.textless = textless
        self.hover_pitch = hover_pitch
        self.box_shape = box_shape

    def option_cell(self, letter, index):
        """The option's column and its cell."""
        name = f"{BUTTONS[letter]}{index}"
        # The governor's and attitude control's options hold their values as the unit's.
        own = letter in "IJKL"
        prop = "ZVValue" if own else "value"
        group = f"btnGrpParameterOverview{letter}"
        controls = []
        if letter == "L":
            text, tip = PRESETS[letter][index]
            controls.append(option(name, text, [(prop, index)], group, tip))
        elif index == 0:
            text = None if name in self.textless else ""
            controls.append(option(name, text, [(prop, 0)], group, policy=("Maximum", "Fixed")))
            controls.append(custom_companion(letter))
        else:
            text, tip = PRESETS[letter][index - 1]
            on_frame = (letter, index) in self.frame_tips
            controls.append(option(name, text, [(prop, index)], group,
                                   None if on_frame else tip))
        right = 5 if letter in "BCDEFGH" or (index == 0 and letter != "L") else 0
        cell = option_cell(f"frmParameterOverview{letter}{index}",
                           f"horizontalLayout_frmParameterOverview{letter}{index}", *controls,
                           right=right, value=index if own else None)
        if (letter, index) in self.frame_tips:
            cell.tooltip(PRESETS[letter][index - 1][1])
        states = ATTITUDE_STATES if letter == "L" else STEPS
        if letter == "L" and index == 2:
            # This option's cell sits in a plain frame of its own.
            holder = Widget("QFrame", "frame_52").frame_shape("NoFrame", "Plain")
            holder.set_layout(layout("QHBoxLayout", "horizontalLayout_frame_52",
                                     margins=(0, 0, 0, 0))).layout.add(cell)
            cell = holder
        return self.columns[states[index]], cell

    def build(self, page):
        header, grid = menu_header_and_grid(
            ("frmParameterOverviewHeader", self.header_layout, "label_68",
             "lblParameterOverviewHeader"), "Parameter Overview", "frmParameterOverviewContent",
            "gridLayout_6", 0, "label_109", led_cells(self.columns, self.leds))
        for letter, (row, letter_name, title_name) in POINTS.items():
            if letter in self.titles:
                grid.point(row, letter_name, letter, title_name, self.titles[letter],
                           first=letter == "A", letter_margin=5 if letter <= "H" else None,
                           bold_title=False)
        first, last = first_column(self.columns), last_column(self.columns)
        trim_name, trim_text = self.trim
        trim = instruction(trim_name, trim_text)
        if self.trim_margin is not None:
            trim.number("margin", self.trim_margin)
        grid.add(trim, POINTS["A"][0], first, 1, last - first + 1)
        for letter in self.letters:
            for index in self.group_orders.get(letter, range(6)):
                column, cell = self.option_cell(letter, index)
                grid.add(cell, POINTS[letter][0], column)
        if self.hover_pitch:
            grid.add(pitch_instruction(self.hover_pitch), POINTS["M"][0], first, 1,
                     last - first + 1)
        menu_tab(page, "gridLayout_5", "frmParameterOverviewBox", "gridLayout_47", header, grid,
                 "label_77", "spacerParameterOverview", note=footnote, box_shape=self.box_shape)


def custom_companion(letter):
    """The spin box or "Custom" link beside a custom option's button."""
    if letter == "I":
        return spin_box("sbParameterThrottleResponseCustomVal", (1, 100, 1, 5))
    return companion(letter)


LEDS = [(OFF, "frame_13", "label_168", {}), (PURPLE, "frame_10", "label_162", {}),
        (RED_FLASHING, "frame_11", "label_164", {}), (RED, "frame_9", "label_160", {}),
        (BLUE_FLASHING, "frame_12", "label_166", {}), (BLUE, "frame_14", "label_170", {})]

FBL32 = ParameterMenu(
    COLUMNS_32, "BCDEFGH", LEDS, "gridLayout_19",
    {"A": "Swashplate - <b>cyclic center adjustment</b>"},
    ("lblPArameterOverviewA", "aileron and elevator stick – reset with tail stick"),
    group_orders={"C": [0, 3, 5, 1, 2, 4], "D": [0, 4, 5, 1, 2, 3], "E": [1, 2, 3, 4, 5, 0],
                  "F": [0, 1, 2, 4, 3, 5], "H": [5, 1, 2, 3, 4, 0]},
    frame_tips=[("F", 2)])

FBL40 = ParameterMenu(
    COLUMNS_40_PLAIN, "BCDEFGHIJKL",
    LEDS[:1] + [(PURPLE_FLASHING, "frame_26", "label_12", dict(margin=None, plain=True))]
    + LEDS[1:], "gridLayout_24",
    {"A": '<html><head/><body><p>Cyclic and rudder<span style=" font-weight:600;"> trim</span>'
          ' / AttitudeControl<span style=" font-weight:600;"> trim</span></p></body></html>',
     "I": span_title("Governor - ", "Throttle response"),
     "J": span_title("Governor - ", "Initial spool up rate"),
     "K": span_title("Governor - ", "Bail out spool up rate"),
     "L": span_title("AttitudeControl - ", "Operation mode"),
     "M": span_title("AttitudeControl - ", "Hovering pitch")},
    ("lblParameterOverviewA", "Use aileron and elevator stick to trim, hold button 2s to trim "
     "rudder. Reset all by rudder stick input.\nSwitch trim mode by activating AttitudeControl "
     "using the AttitudeControl switch channel."),
    textless=("rbParameterTailZizeZod0",),
    hover_pitch="Adjust by aileron stick input. Reset by rudder stick input.", box_shape=None,
    trim_margin=2)
