"""Governor Setup tab: the unit's governor menu, points A to H, with the main gear ratio."""

from blocks import label, layout, spacer
from easysetup import (auto_fill_off, letter_cell, menu_header_and_grid, menu_tab, option,
                       option_cell, text_cell)
from formgen import Widget, boolean, number, string

# letter: grid row, letter label, title label, title
POINTS = {
    "A": (1, "label_105", "label_106", "Test mode°"),
    "B": (2, "label_113", "label_116", "Motor off/Idle Position°"),
    "C": (3, "label_120", "label_119", "Full throttle position°"),
    "D": (4, "label_117", "label_122", "Transmitter setup°"),
    "E": (5, "label_121", "label_129", "Signal divider"),
    "F": (6, "label_128", "label_127", "Main gear ratio"),
}
# Rows G and H share row F's title and cells.
LETTERS_ONLY = [(7, "label_125", "G"), (8, "label_126", "H")]

TEST_MODE = ("Each time the RPM Sensor is triggered the Status LED will turn RED (electric "
             "governor) or BLUE (nitro governor), indicating that the sensor is detecting rotation.")
SOLID_BLUE = "The Status LED will turn Solid Blue when the receiver detects a valid {} throttle point."
TRANSMITTER = ("Please refer to the manual for test and verification of the governor's activation "
               "points for throttle and governor channel(s)")
# letter: frame, layout, label, instruction
INSTRUCTIONS = {
    "A": ("frame_59", "horizontalLayout_155", "label_74", TEST_MODE),
    "B": ("frmParameterOverviewB0_2", "horizontalLayout_165", "label_75", SOLID_BLUE.format("low")),
    "C": ("frmParameterOverviewC0_2", "horizontalLayout_182", "label_79", SOLID_BLUE.format("high")),
    "D": ("frmParameterOverviewD0_2", "horizontalLayout_185", "label_81", TRANSMITTER),
}

# column, frame, layout, picture label, settings
LED_CELLS = [
    (2, "frame_41", "horizontalLayout_142", "label_169", {}),
    (3, "frame_73", "horizontalLayout_201", "label_80", dict(margin=None, plain=True)),
    (4, "frame_34", "horizontalLayout_141", "label_163", {}),
    (5, "frame_49", "horizontalLayout_144", "label_165", {}),
    (6, "frame_56", "horizontalLayout_145", "label_161", {}),
    (7, "frame_48", "horizontalLayout_143", "label_167", {}),
    (8, "frame_57", "horizontalLayout_146", "label_171", {}),
]

MAGNETS = "- RPM sensor with {0} magnet{1}/pickup{1}\n- {2} pole electric motor\n" + " " * 38
# divider: text, layout, tool tip
DIVIDERS = {
    1: ("no division", "horizontalLayout_148", MAGNETS.format(1, "", 2)),
    2: ("2", "horizontalLayout_157", MAGNETS.format(2, "s", 4)),
    3: ("3", "horizontalLayout_154", "6 pole electric motor"),
    4: ("4*", "horizontalLayout_152", "8 pole electric motor"),
    5: ("5", "horizontalLayout_151", "10 pole electric motor"),
    6: ("6", "horizontalLayout_150", "12 pole electric motor"),
    7: ("7", "horizontalLayout_149", "14 pole electric motor"),
}

GEAR_RATIO_TIP = ("When the helicopter has a single stage main gear:\nMain gear ratio = Main gear "
                  "tooth count / Motor pinion tooth count")
CUSTOM_RATIO_TIP = "Define a custom gear ratio below! " + GEAR_RATIO_TIP
RATIO_INTEGERS = [str(value) for value in range(8, 15)]
RATIO_HUNDREDTHS = [f"{value:02d}" for value in range(0, 100, 5)]


def divider_cell(divider, dividers=DIVIDERS):
    text, layout_name, tip = dividers[divider]
    button = option(f"rbGovernorRPMPrescaler{divider}", text, [("ZVValue", divider)],
                    "btnGrpGovernorOverviewE", tip)
    frame = option_cell(f"frmGovernorOverviewE{divider - 1}", layout_name, button, right=5,
                        value=divider)
    if divider == 6:
        frame.tooltip("")
    return 1 + divider, frame


def custom_ratio_cell(frame_tip=GEAR_RATIO_TIP, custom_tip=CUSTOM_RATIO_TIP, fixed_text=False):
    """frame_tip: None leaves the cell without a tool tip; fixed_text: the field's first
    text is set once and never translated."""
    cell = Widget("QFrame", "frmGovernorOverviewF0").dynamic("value", number(7))
    if frame_tip:
        cell.tooltip(frame_tip)
    grid = cell.set_layout(layout("QGridLayout", "gridLayout_25", margins=(5, 5, 5, 5))).layout
    field = grid.add(layout("QHBoxLayout", "horizontalLayout_138"), 1, 0, 1, 2)
    ratio = Widget("QLineEdit", "lineEditCustomGearRatio").prop("inputMask", string("00.00", notr=True))
    ratio.align("Qt::AlignRight", "Qt::AlignVCenter").policy("Maximum", "Fixed").max_size(50)
    if fixed_text:
        field.add(ratio.text("9.50", notr=True))
    else:
        ratio.prop("clearButtonEnabled", boolean(False))
        field.add(ratio.text("9.50").prop("placeholderText", string("")))
    field.add(label("label_82", ":1"))
    custom = option("rbGearRatioCustom", "Custom", [("ZVValue", 0)], "btnGrpGovernorOverviewF",
                    custom_tip)
    grid.add(custom, 0, 0)
    grid.add(spacer("spacerCustomGearRatio", "v", "Expanding", 20, 0), 2, 0)
    return cell


def preset_ratio_cell(tip=GEAR_RATIO_TIP):
    """tip: None leaves the cell and its button without a tool tip."""
    cell = Widget("QFrame", "frmGovernorOverviewF1")
    if tip:
        cell.tooltip(tip)
    grid = cell.set_layout(layout("QGridLayout", "gridLayout_26", margins=(6, 5, 5, 5))).layout
    preset = option("rbGearRatioPreset", "", [("ZVValue", 1)], "btnGrpGovernorOverviewF", tip,
                    policy=("Preferred", "Preferred") if tip else None)
    grid.add(preset, 0, 0)
    grid.add(Widget("QComboBox", "cmbGovernorGH").add_items(*RATIO_HUNDREDTHS, notr=True), 0, 4)
    grid.add(Widget("QComboBox", "cmbGovernorF").add_items(*RATIO_INTEGERS, notr=True), 0, 1)
    grid.add(label("label_83", "."), 0, 2)
    grid.add(label("label_123", ":1"), 0, 5)
    grid.add(spacer("spacerPresetGearRatio", "h", "Expanding", 40, 20), 0, 6)
    grid.add(spacer("spacerPresetGearRatioBelow", "v", "Expanding", 20, 20), 1, 0)
    return cell


def place_points(grid, points, instructions, bold_title=True):
    """The points with their titles, F's over the rows of F to H, the letters of G and H and
    the instructions of A to D; returns the titles by letter."""
    headings = {}
    for letter, (row, letter_name, title_name, title) in points.items():
        span = 3 if letter == "F" else 1
        headings[letter] = grid.point(row, letter_name, letter, title_name, title,
                                      first=letter == "A", row_span=span, bold_title=bold_title)
    for row, letter_name, letter in LETTERS_ONLY:
        grid.add(letter_cell(letter_name, letter), row, 0)
    for letter, (frame_name, layout_name, label_name, text) in instructions.items():
        cell = text_cell(frame_name, layout_name, label(label_name, text), plain=letter == "A")
        grid.add(cell, points[letter][0], 2, 1, 7)
    return headings


def build(page):
    header, grid = menu_header_and_grid(
        ("frmParameterOverviewHeader_2", "gridLayout_28", "label_73",
         "lblParameterOverviewHeader_2"), "Governor Setup", "frmParameterOverviewContent_2",
        "gridLayout_9", 0, "label_112", LED_CELLS)
    for letter, heading in place_points(grid, POINTS, INSTRUCTIONS).items():
        auto_fill_off(heading)
        if letter == "F":
            heading.policy("Preferred", "Preferred").align("Qt::AlignLeft", "Qt::AlignTop")

    # Set-up creates the controls in this order, which is also their focus order.
    row_e, row_f = POINTS["E"][0], POINTS["F"][0]
    column, frame = divider_cell(1)
    grid.add(frame, row_e, column)
    grid.add(custom_ratio_cell(), row_f, 2, 3, 1)
    for divider in range(7, 1, -1):
        column, frame = divider_cell(divider)
        grid.add(frame, row_e, column)
    grid.add(preset_ratio_cell(), row_f, 3, 3, 6)
    menu_tab(page, "gridLayout_23", "frmGovernorSetupBox", "gridLayout_48", header, grid,
             "label_134", "spacerGovernorSetup", spacer_height=383, vertical_spacing=None)
