"""The multirotor easy-setup form: the FBL 4.x frame tabs and blocks, with the multirotor's
own setup and parameter menus as data."""

import functools

from blocks import label, layout
from easysetup import (footnote, instruction, menu_header_and_grid, menu_tab, option,
                       option_cell)
from fbl4xform import Generation
from formgen import Widget, flags, string
import device
import parametermenu
import service
import setupmenu


class Layouts:
    """Names the box layouts of the option cells, which nothing reaches by name."""

    def __init__(self, stem, start):
        self.stem, self.next = stem, start

    def __call__(self):
        self.next += 1
        return f"{self.stem}_{self.next - 1}"


cell_layout = Layouts("horizontalLayout", 200)


def link(name, target, tooltip=None):
    custom = label(name)
    if tooltip:
        custom.tooltip(tooltip)
    custom.prop("textInteractionFlags",
                flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
    return custom.text(f'<a href="{target}">Custom</a>')


def weighted_title(plain, bold):
    """A title whose bold piece is a span of weight 600 in a complete rich-text document."""
    return ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" '
            '"http://www.w3.org/TR/REC-html40/strict.dtd">\n<html><head><meta name="qrichtext" '
            'content="1" /><style type="text/css">\np, li { white-space: pre-wrap; }\n</style>'
            '</head><body>\n<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; '
            'margin-right:0px; -qt-block-indent:0; text-indent:0px;">'
            f'{plain}<span style=" font-weight:600;">{bold}</span></p></body></html>')


# --- Setup Overview ---------------------------------------------------------------------

# grid row, letter label, letter, title label, title
SETUP_POINTS = [
    (4, "label_6", "A", "label_7", "Mounting orientation"),
    (5, "label_25", "B", "label_43", "Copter type"),
    (6, "label_26", "C", "label_45", "Frame rate"),
    (7, "label_28", "D", "label_48", "Throttle min"),
    (8, "label_29", "E", "label_49", "Throttle max"),
    (9, "label_30", "F", "label_50", "Elevator"),
    (10, "label_31", "G", "label_51", "Aileron"),
    (11, "label_32", "H", "label_52", "Rudder"),
]
# Rows D to H: the text across the option columns.
SETUP_TEXTS = {"D": ("lblSetupOverviewG2", "Throttle min."),
               "E": ("lblSetupOverviewE", "Throttle max."),
               "F": ("lblSetupOverviewG1", "Elevator."),
               "G": ("label_65", "Aileron."),
               "H": ("lblSetupOverviewG0", "Rudder.")}

# The last LED column's cell has no frame shape.
SETUP_LED_CELLS = [cell if cell[1] != "frame_17" else cell[:4] + (dict(cell[4], plain=True),)
                   for cell in setupmenu.LED_CELLS]

FLAT, UPRIGHT = "unit is mounted flat", "unit is mounted upright, button is close to the top"
INVERTED = "unit is mounted inverted flat"
UPRIGHT_INVERTED = "unit is mounted upright, button is close to the bottom"
# text, first tool-tip line; the second names the pin row's side
MOUNTINGS = [("hor./{}", FLAT), ("upright/{}", UPRIGHT), ("inv./{}", INVERTED),
             ("upr. inv./{}", UPRIGHT_INVERTED)]

COPTER_TYPES = ["Tri", "Quad*", "Hexa", "Octo"]
# by value from 1: button name, caption; the names skip 3
FRAME_RATES = [("rbSetupC1", "50 Hz*"), ("rbSetupC2", "70 Hz"), ("rbSetupC4", "120 Hz"),
               ("rbSetupC5", "270 Hz"), ("rbSetupC6", "330 Hz"), ("rbSetupC7", "450 Hz")]


def setup_group(letter):
    return f"btnGrpSetupOverview{letter}"


def mounting_cell(index):
    text, line = MOUNTINGS[index % 4]
    side = "front" if index < 4 else "back"
    caption = text.format(side) + ("*" if index == 0 else "")
    tip = f"{line}\npin row is showing to the {side}"
    button = option(f"rbSetupMounting{index}", caption, [("ZVValue", index)],
                    setup_group("A"), tip)
    return option_cell(f"frmSetupOverviewA{index}", cell_layout(), button)


def copter_cell(index):
    if index == 0:
        button = option("rbSetupB0", "", [("value", 0)], setup_group("B"),
                        policy=("Maximum", "Fixed"))
        return option_cell("frmSetupOverviewB0", cell_layout(), button,
                           link("lblSetupOverviewBCustom", "customCopterType"), right=5)
    button = option(f"rbSetupB{index}", COPTER_TYPES[index - 1], [("value", index)],
                    setup_group("B"))
    return option_cell(f"frmSetupOverviewB{index}", cell_layout(), button)


def frame_rate_cell(index):
    if index == 0:
        button = option("rbSetupC0", "", [("value", 0)], setup_group("C"),
                        policy=("Maximum", "Fixed"))
        spin = Widget("QSpinBox", "sbSetupFrameRateCustomvalue").prop("suffix", string("  hz"))
        return option_cell("frmSetupOverviewC0", cell_layout(), button, spin, right=5)
    name, caption = FRAME_RATES[index - 1]
    button = option(name, caption, [("value", index)], setup_group("C"))
    if index < 5:
        return option_cell(f"frmSetupOverviewC{index}", cell_layout(), button)
    panel = Widget("QFrame", f"frmSetupOverviewC{index}").frame_shape("StyledPanel", "Raised")
    panel.set_layout(layout("QVBoxLayout", f"verticalLayout_{100 + index}",
                            margins=(5, 0, 0, 0))).layout.add(button)
    return panel


SETUP_ROWS = {"A": (mounting_cell, 8), "B": (copter_cell, 5), "C": (frame_rate_cell, 7)}


def build_setup(page):
    header, grid = menu_header_and_grid(
        ("frmSetupOverviewHeader", "gridLayout_19", "label_66", "lblSetupOverviewHeader"),
        "Setup Overview", "frmSetupOverviewContent", "gridLayout_27", 2, "label_8",
        SETUP_LED_CELLS, icon_translated=True, header_policy="Preferred", indent=False)
    rows = {}
    for row, letter_name, letter, title_name, title in SETUP_POINTS:
        grid.point(row, letter_name, letter, title_name, title, first=letter == "A")
        rows[letter] = row
    for letter, (make, count) in SETUP_ROWS.items():
        for index in range(count):
            grid.add(make(index), rows[letter], 2 + index)
    for letter, (name, text) in SETUP_TEXTS.items():
        grid.add(instruction(name, text), rows[letter], 2, 1, 8)
    menu_tab(page, "gridLayout_3", "frmSetupOverviewBox", "gridLayout_44", header, grid,
             "label_76", "spacerSetupOverview", note=footnote)


# --- Parameter Overview -----------------------------------------------------------------

# letter: grid row, letter label, title label, title (rich text)
PARAMETER_POINTS = {
    "A": (1, "label_102", "label_101", weighted_title(
        "Cyclic and rudder<span style=\" font-weight:600;\"> trim</span> / AttitudeControl",
        " trim")),
    "B": (2, "label_100", "label_99", "<b>Control behavior</b>"),
    "C": (3, "label_98", "label_97", "Swashplate - <b>pitching up behavior</b>"),
    "D": (4, "label_96", "label_95", "Tail - <b>HeadingLock gain</b>"),
    "E": (5, "label_94", "label_93", "<b>Stick deadband</b>"),
    "F": (6, "label_27", "label_71", weighted_title("AttitudeControl - ", "Operation mode")),
    "G": (7, "label_37", "label_72", weighted_title("AttitudeControl - ", "Hovering pitch")),
}

# The purple flashing column's cell has no frame shape.
PARAMETER_LED_CELLS = [cell if cell[1] != "frame_26" else cell[:4] + (dict(cell[4], plain=True),)
                       for cell in parametermenu.LED_CELLS]

table = parametermenu.expo_rate_table
TX_PRESETS = {
    "B": [("normal", table(50, 75, 65, 70)), ("sport*", table(30, 85, 50, 80)),
          ("pro", table(20, 95, 40, 90)), ("extreme", table(10, 100, 30, 100)),
          ("transmitter", table(0, 100, 15, 100))],
    "C": parametermenu.numbered(parametermenu.GRADES, [35, 42, 50, 58, 65]),
    "D": parametermenu.numbered(parametermenu.GRADES, [50, 64, 78, 92, 106]),
    "E": parametermenu.numbered(["Preset 1", "Preset 2*", "Preset 3", "Preset 4", "Preset 5"],
                                [10, 30, 50, 70, 90]),
}
STEMS = {"B": "rbParameterControlBehavior", "C": "rbParameterSwashPitchingUp",
         "D": "rbParameterTailHeadlinglockGain", "E": "rbParameterStickDeadband"}
SPIN_BOXES = {"C": "sbParameterSwashPitchingUpCustomVal",
              "D": "sbParameterTailHeadinglockGainCustomVal",
              "E": "sbParameterStickDeadbandCustomVal"}

BAIL_OUT_PITCH = ("Helicopter will always turn to normal hovering position and control "
                  "collective pitch as set at menu point L.")
# Row F by value: column, caption, fixed tool tip
ATTITUDE_MODES = [
    (2, "off*", ""),
    (3, "Bail out rescue", "Helicopter will always turn to normal hovering position."),
    (4, "Bail out w. pitch", BAIL_OUT_PITCH),
    (5, "3D - Mode", ""),
    (6, "3D - Mode w. pitch", BAIL_OUT_PITCH),
    (8, "Flight trainer mode", ""),
]

INSTRUCTION_A = "Use aileron and elevator stick to trim AttitudeControl horizon."
INSTRUCTION_G = "Adjust by aileron stick input. Reset by rudder stick input."


def parameter_group(letter):
    return f"btnGrpParameterOverview{letter}"


def preset_cell(letter, index):
    """Rows B to E: option 0 is the custom one in column 2, the presets from column 4."""
    group = parameter_group(letter)
    if index == 0:
        button = option(STEMS[letter] + "0", "", [("value", 0)], group,
                        policy=("Maximum", "Fixed"))
        companion = (link("lblParameterOverviewBCustom", "customControlBehavior",
                          parametermenu.LINK_TIP)
                     if letter == "B" else Widget("QSpinBox", SPIN_BOXES[letter]))
        return 2, option_cell(f"frmParameterOverview{letter}0", cell_layout(), button,
                              companion, right=5)
    text, tip = TX_PRESETS[letter][index - 1]
    button = option(f"{STEMS[letter]}{index}", text, [("value", index)], group, tip)
    return 3 + index, option_cell(f"frmParameterOverview{letter}{index}", cell_layout(), button,
                                  right=5)


def attitude_cell(index):
    column, text, tip = ATTITUDE_MODES[index]
    button = option(f"rbParameterAttitudeControl{index}", text, [("ZVValue", index)],
                    parameter_group("F"), (tip, False))
    return column, option_cell(f"frmParameterOverviewL{index}", cell_layout(), button,
                               value=index)


def build_parameters(page):
    header, grid = menu_header_and_grid(
        ("frmParameterOverviewHeader", "gridLayout_22", "label_68", "lblParameterOverviewHeader"),
        "Parameter Overview", "frmParameterOverviewContent", "gridLayout_6", 0, "label_109",
        PARAMETER_LED_CELLS, icon_translated=True)
    for letter, (row, letter_name, title_name, title) in PARAMETER_POINTS.items():
        heading = grid.point(row, letter_name, letter, title_name, title, first=letter == "A",
                             letter_margin=5 if letter <= "E" else None, bold_title=False)
        if letter <= "E":
            parametermenu.auto_fill_off(heading)
    trim = instruction("lblPArameterOverviewA", INSTRUCTION_A).number("margin", 2)
    grid.add(trim, PARAMETER_POINTS["A"][0], 2, 1, 7)
    for letter in "BCDE":
        for index in range(6):
            column, frame = preset_cell(letter, index)
            grid.add(frame, PARAMETER_POINTS[letter][0], column)
    for index in range(len(ATTITUDE_MODES)):
        column, frame = attitude_cell(index)
        grid.add(frame, PARAMETER_POINTS["F"][0], column)
    grid.add(instruction("lblPArameterOverviewA_2", INSTRUCTION_G), PARAMETER_POINTS["G"][0], 2,
             1, 7)
    menu_tab(page, "gridLayout_5", "frmParameterOverviewBox", "gridLayout_47", header, grid,
             "label_77", "spacerParameterOverview", note=footnote)


# --- The form ---------------------------------------------------------------------------

PAGES = [
    ("tabDeviceInformation", "Device Overview",
     functools.partial(device.build, content_layout="gridLayout_9",
                       features_placeholder="firmware type", icon_translated=True,
                       gap_above_image=False)),
    ("tabSetupOverview", "Setup Overview", build_setup),
    ("tabParameterOverview", "Parameter Overview", build_parameters),
    ("tabBackupAndRestore", "Backup and Restore",
     functools.partial(service.build_backup, profile="RestorePoint::TyrlinPlus_MR", points_row=1,
                       hidden_columns=("ProfileColumn",), spacer_width=674,
                       points_layout="gridLayout_10", points_margins=None,
                       create_text="Create New Restore Point")),
    ("tabUpdateFirmware", "Update Firmware",
     functools.partial(service.build_firmware, notice_text=service.UPDATE_NOTICE.replace(
         "ZORVAN Support", "Zorvan Support"), picture_translated=True)),
    ("tabRnD", "RnD",
     functools.partial(service.build_service, sized_headers=None,
                       reset_note=("label_118", "working since 3.0.12"), reload_button=False)),
]

FORM = Generation("TYPlusMRv01EasySetupWidget", 1069, 898, PAGES, connections=[],
                  current_tab=None)
