"""Setup Overview tab of the FBL 3.2 and 4.0 forms: the unit's Setup menu, points A to N.

An option stands under the status-LED state by which the unit shows it in its own menu;
each generation heads its columns with the states its unit has.
"""

from blocks import label
from easysetup import (auto_fill_off, footnote, instruction, menu_header_and_grid, menu_tab,
                       option, option_cell)
from formgen import Widget, flags, string
from menus3240 import (BLUE, BLUE_FLASHING, COLUMNS_32, COLUMNS_40, OFF, PURPLE, PURPLE_FLASHING,
                      RED, RED_BLUE, RED_FLASHING, first_column, last_column, led_cells,
                       span_title)

# grid row, letter label, letter, title label, title (rich text)
POINTS = [
    (4, "label_6", "A", "label_7", "<b>Mounting orientation</b>"),
    (5, "label_25", "B", "label_43", "Swashplate servo - <b>frequency</b>"),
    (6, "label_26", "C", "label_45", "Tail servo - <b>center position pulse length</b>"),
    (7, "label_28", "D", "label_48", "Tail servo - <b>frequency</b>"),
    (8, "label_29", "E", "label_49", "Tail servo - <b>rotor endpoints</b>"),
    (9, "label_30", "F", "label_50", "Tail - <b>sensor direction</b>"),
    (10, "label_31", "G", "label_51", "Swashplate - <b>servo centering</b>"),
    (11, "label_32", "H", "label_52", "Swashplate - <b>mixer</b>"),
    (12, "label_33", "I", "label_54", "Swashplate - <b>servo directions</b>"),
    (13, "label_35", "J", "label_55", "Swashplate - <b>cyclic pitch geometry</b>"),
    (14, "label_36", "K", "label_57", "<b>Collective pitch range</b>"),
    (15, "label_39", "L", "label_58", "Swashplate - <b>cyclic limit</b>"),
    (16, "label_40", "M", "label_59", "Swashplate - <b>sensor directions</b>"),
    (17, "label_42", "N", "label_63", None),
]

# Options by letter: (suffix, LED state, text, value properties[, tool tip]). Suffix 0 of a
# row with a custom value is the custom option; its button has no text.
STEPS = [OFF, PURPLE, RED_FLASHING, RED, BLUE_FLASHING, BLUE]
FOUR_STEPS = [OFF, PURPLE, RED, BLUE]


def presets(texts, states=STEPS):
    """A row whose option n sets the value n; option 0 is the custom value."""
    return [(index, state, text, [("value", index)])
            for index, (state, text) in enumerate(zip(states, [""] + texts))]


def directions(texts, values, names=("value0", "value1", "value2")):
    return [(index, state, text, list(zip(names, value)))
            for index, (state, text, value) in enumerate(zip(FOUR_STEPS, texts, values))]


TWO_WAYS = [("Nor", RED, "normal*", [("value", 1)]), ("Rev", BLUE, "reversed", [("value", -1)])]

OPTIONS = {
    "B": presets(["50 Hz*", "65 Hz", "120 Hz", "165 Hz", "200 Hz"]),
    "C": presets(["960 us", "760 us", "1520 us*"], FOUR_STEPS),
    "D": presets(["50 Hz*", "165 Hz", "270 Hz", "333 Hz", "560 Hz"]),
    "F": TWO_WAYS,
    "H": presets(["mechanical", "90°", "120°*", "140°", "140° (1=1)"]),
    "I": directions(["nor | rev | rev", "nor | nor | rev*", "nor | rev | nor", "nor | nor | nor"],
                    [(1, -1, -1), (1, 1, -1), (1, -1, 1), (1, 1, 1)]),
}
BUTTONS = {"A": "rbSetupMounting", "B": "rbSetupSwashFrequ", "C": "rbSetupTailPulse",
           "D": "rbSetupTailFrequ", "F": "rbSetupTailSensor", "H": "rbSetupSwashMixer",
           "I": "rbSetupSwashServoDir", "M": "rbSetupSwashSensorDir"}

# Custom values: spin box and its suffix, or the link to the custom page.
CUSTOM_VALUES = {
    "B": ("sbSetupSwashFrequCustomVal", " Hz"),
    "C": ("sbSetupTailPulseCustomVal", "  us"),
    "D": ("sbSetupTailFrequCustomVal", " Hz"),
}
CUSTOM_MIXER_LINK = '<a href="customSwashplateMixer">Custom</A>'

STEERING = {
    "E": "tail stick - move to right endpoint and wait / left endpoint and wait",
    "J": "aileron stick – adjust 6° cyclic pitch on the roll axis "
         "(blades aligned with fuselage)",
    "L": "move aileron, elevator and pitch sticks – adjust max limits with tail stick",
}
# Point G's steps: the state, its label and what the user centres there.
CENTERING = [(OFF, "label_65", "reference position"),
             (PURPLE, "lblSetupOverviewG0", "CH1 center pos."),
             (RED, "lblSetupOverviewG1", "CH2 center pos."),
             (BLUE, "lblSetupOverviewG2", "CH3 center pos.")]


class SetupMenu:
    """What one generation's Setup menu has of its own.

    columns: the grid column of each LED state; leds: (state, frame, picture label, settings)
    of the status-LED row; options: the rows A, M and N; group_orders: the order in which each
    group gets its buttons, by suffix; pitch_range: the instruction of point K; title_n and
    buttons_n: point N's title and its buttons (a stem, or names by suffix); unstyled: buttons
    with an explicitly empty style sheet; box_shape: the box's frame shape; page_style: the
    tab page's style sheet, where it sets one.
    """

    def __init__(self, columns, leds, header_layout, options, group_orders, pitch_range,
                 title_n, buttons_n, unstyled=(), box_shape="StyledPanel", page_style=None):
        self.columns = columns
        self.leds = leds
        self.header_layout = header_layout
        self.options = dict(OPTIONS, **options)
        self.group_orders = group_orders
        self.steering = dict(STEERING, K=pitch_range)
        self.title_n = title_n
        self.buttons = dict(BUTTONS, N=buttons_n)
        self.unstyled = unstyled
        self.box_shape = box_shape
        self.page_style = page_style

    def button_name(self, letter, suffix):
        names = self.buttons[letter]
        return names[suffix] if isinstance(names, dict) else f"{names}{suffix}"

    def option_cell(self, letter, suffix):
        """The option's column and its cell."""
        _, state, text, properties, *tip = next(entry for entry in self.options[letter]
                                                if entry[0] == suffix)
        name = self.button_name(letter, suffix)
        group = f"btnGrpSetupOverview{letter}"
        frame = f"frmSetupOverview{letter}{suffix}"
        layout_name = f"horizontalLayout_{frame}"
        if suffix == 0 and letter in "BCDH":
            button = option(name, "", properties, group, policy=("Maximum", "Fixed"))
            return self.columns[state], option_cell(frame, layout_name, button,
                                                    custom_value(letter), right=5)
        button = option(name, text, properties, group, *tip)
        if name in self.unstyled:
            button.style("")
        # Point N's cells carry their button's value as well.
        value = properties[0][1] if letter == "N" else None
        return self.columns[state], option_cell(frame, layout_name, button, value=value)

    def build(self, page):
        if self.page_style is not None:
            page.style(self.page_style)
        header, grid = menu_header_and_grid(
            ("frmSetupOverviewHeader", self.header_layout, "label_66", "lblSetupOverviewHeader"),
            "Setup Overview", "frmSetupOverviewContent", "gridLayout_27", 2, "label_8",
            led_cells(self.columns, self.leds), header_policy="Preferred", indent=False)
        for row, letter_name, letter, title_name, title in POINTS:
            auto_fill_off(grid.point(row, letter_name, letter, title_name, title or self.title_n,
                                     first=letter == "A", bold_title=False))
        rows = {point[2]: point[0] for point in POINTS}
        for letter, order in self.group_orders:
            for suffix in order:
                column, cell = self.option_cell(letter, suffix)
                grid.add(cell, rows[letter], column)
        first = first_column(self.columns)
        for letter, text in sorted(self.steering.items()):
            # Tail endpoints are set under the plain colours only.
            last = self.columns[BLUE] if letter == "E" else last_column(self.columns)
            grid.add(instruction(f"lblSetupOverview{letter}", text), rows[letter], first, 1,
                     last - first + 1)
        for state, name, text in CENTERING:
            grid.add(instruction(name, text), rows["G"], self.columns[state])
        menu_tab(page, "gridLayout_3", "frmSetupOverviewBox", "gridLayout_44", header, grid,
                 "label_76", "spacerSetupOverview", note=footnote, box_shape=self.box_shape)


def custom_value(letter):
    """What stands beside the custom option's button: its spin box or its link."""
    if letter == "H":
        link = label("lblSetupOverviewHCustom").tooltip("Define your own preset!")
        link.prop("textInteractionFlags",
                  flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
        return link.text(CUSTOM_MIXER_LINK)
    name, suffix = CUSTOM_VALUES[letter]
    return Widget("QSpinBox", name).prop("suffix", string(suffix))


MOUNTINGS = [("hor.", "flat"), ("upright", "upright, button is close to the top"),
             ("inv.", "inverted flat"), ("upr. inv.", "upright, button is close to the bottom")]


def mountings_40():
    """Eight orientations: flat, upright, inverted, upright inverted; pins front, then back."""
    options = []
    for side in ("front", "back"):
        for short, attitude in MOUNTINGS:
            index = len(options)
            text = f"{short}/{side}" + ("*" if index == 0 else "")
            tip = f"unit is mounted {attitude}\npin row is showing to the {side}"
            options.append((index, list(COLUMNS_40)[index], text, [("ZVValue", index)], tip))
    return options


FBL32 = SetupMenu(
    COLUMNS_32,
    [(OFF, "frame_2", "label_78", {}),
     (PURPLE, "frame_3", "label_16", dict(margins=(0, 1, 1, 1))),
     (RED_FLASHING, "frame_4", "label_17", dict(margins=(0, 1, 1, 1))),
     (RED, "frame_5", "label_19", dict(margins=(0, 1, 1, 1))),
     (BLUE_FLASHING, "frame_6", "label_23", dict(margins=(0, 1, 1, 1))),
     (BLUE, "frame_7", "label_24", dict(margins=(0, 1, 1, 1)))],
    "gridLayout_18",
    {"A": [(1, RED, "upright (vertical)", [("value", 1)]),
           (0, BLUE, "flat (horizontal)*", [("value", 0)])],
     # The texts name the elevator sensor first, rev standing for 1.
     "M": directions(["rev | rev*", "rev | nor", "nor | rev", "nor | nor"],
                     [(1, 1), (-1, 1), (1, -1), (-1, -1)]),
     "N": TWO_WAYS},
    [("A", [0, 1]), ("B", [1, 2, 5, 4, 0, 3]), ("C", [1, 0, 2, 3]), ("D", [0, 1, 2, 3, 4, 5]),
     ("F", ["Nor", "Rev"]), ("H", [2, 3, 1, 4, 5, 0]), ("I", [2, 1, 0, 3]), ("M", [2, 3, 1, 0]),
     ("N", ["Nor", "Rev"])],
    "collective stick on max and min position and use tail stick to adjust desired pitch",
    "<b>Pirouette optimization direction</b>", "rbSetupPiroOpt")

FBL40 = SetupMenu(
    COLUMNS_40,
    [(OFF, "frame_2", "label_78", dict(label_width=100)),
     (PURPLE_FLASHING, "frame_24", "label_11", dict(frame_width=100, panel=True, margin=None)),
     (PURPLE, "frame_3", "label_16", dict(label_width=100)),
     (RED_FLASHING, "frame_4", "label_17", dict(frame_width=100)),
     (RED, "frame_5", "label_19", dict(label_width=100)),
     (BLUE_FLASHING, "frame_6", "label_23", dict(label_width=100)),
     (BLUE, "frame_7", "label_24", dict(label_width=100)),
     (RED_BLUE, "frame_17", "label_5", dict(frame_width=100, margin=None, plain=True))],
    "gridLayout_22",
    {"A": mountings_40(),
     # The texts name the elevator sensor first, rev standing for -1.
     "M": directions(["rev | rev", "rev | nor", "nor | rev", "nor | nor*"],
                     [(-1, -1), (1, -1), (-1, 1), (1, 1)]),
     "N": [(0, OFF, "no Governor*", [("ZVValue", 0)]), (1, RED, "electric", [("ZVValue", 1)]),
           (2, BLUE, "nitro", [("ZVValue", 2)])]},
    [("A", [2, 7, 0, 6, 4, 3, 5, 1]), ("B", [3, 1, 2, 5, 4, 0]), ("C", [3, 2, 1, 0]),
     ("D", [5, 4, 3, 2, 1, 0]), ("F", ["Rev", "Nor"]), ("H", [0, 5, 4, 2, 3, 1]),
     ("I", [3, 0, 1, 2]), ("M", [2, 3, 1, 0]), ("N", [2, 1, 0])],
    "collective stick on max and min position and use aileron stick to adjust desired pitch - "
    "check Status LED color: BLUE positive/RED negative pitch, toggle w. rudder stick",
    span_title("", "Governor type"),
    {0: "rbSetupGovType_noGov", 1: "rbSetupGovType_E", 2: "rbSetupGovType_N"},
    unstyled=("rbSetupSwashFrequ1", "rbSetupSwashServoDir0"), box_shape=None, page_style="")
