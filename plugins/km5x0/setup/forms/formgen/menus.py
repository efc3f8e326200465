"""The KM5x0 FBL 4.0 form's governor menu; the setup and parameter menus are those of the FBL
3.x forms (tools/formgen/fbl3xmenus.py)."""

from blocks import label, layout, spacer
from fbl3xmenus import (cell_layouts, governor_title, parameter_focus_chain,  # noqa: F401
                        parameter_overview, setup_overview)
from formgen import Widget
from ledmenu import LEGEND_FROM_GREY, SEVEN_STATES, Grid, header, header_label, menu_tab, radio

# ----- Governor Setup Overview (FBL 4.0) ----------------------------------------------------

GOVERNOR_LEGEND = [("frame_19", "label_180"), ("frame_20", "label_182"),
                   ("frame_21", "label_184"), ("frame_17", "label_176"),
                   ("frame_16", "label_174"), ("frame_18", "label_178"),
                   ("frame_15", "label_172")]

# letter: grid row, letter cell, title label, title (None: row G's title spans G to I)
GOVERNOR_POINTS = {
    "A": (1, "label_149", "label_148", governor_title("", "Governor")),
    "B": (2, "label_147", "label_145", governor_title("", "Sensor Test Mode")),
    "C": (3, "label_144", "label_143", governor_title("Setting the ", "Throttle Low Point")),
    "D": (4, "label_136", "label_135", governor_title("Setting the ", "Throttle High Point")),
    "E": (5, "label_133", "label_118", governor_title("", "Activation Points Test")),
    "F": (6, "label_151", "label_152", governor_title("", "RPM Prescaler")),
    "G": (7, "label_108", "label_107", governor_title("", "Gear Ratio")),
    "H": (8, "label_106", None, None),
    "I": (9, "label_104", None, None),
}

SOLID_BLUE = "The Status LED will turn Solid Blue when the receiver detects a valid {} throttle point."
# letter: frame, label, instruction
GOVERNOR_INSTRUCTIONS = {
    "B": ("frmParameterOverviewB0_2", "lblGovernorSetupOverviewB",
          "Each time the RPM Sensor is triggered the Status LED will turn RED, indicating that "
          "the sensor is detecting cranckshaft rotation."),
    "C": ("frmParameterOverviewB0_5", "lblGovernorSetupOverviewC", SOLID_BLUE.format("low")),
    "D": ("frmParameterOverviewB0_6", "lblGovernorSetupOverviewD", SOLID_BLUE.format("high")),
    "E": ("frmParameterOverviewB0_7", "lblGovernorSetupOverviewE",
          "Please refer to the manual for test and verification of the Governor's Activation "
          "Points for Throttle and RPM channel"),
}

# row A: column, cell, button, text, value
GOVERNOR_SWITCH = [(2, "frmGovernorSetupOverviewA0", "rbGovernorOff", "off*", 0),
                   (6, "frmGovernorSetupOverviewA1", "rbGovernorOn", "on", 1)]
PRESCALER_TEXTS = ["off*"] + [f"divide by {divider}" for divider in range(2, 8)]
RATIO_WHOLE = [str(whole) for whole in range(6, 13)]
RATIO_HUNDREDTHS = [f"{hundredths:02d}" for hundredths in range(0, 100, 5)]
GOVERNOR_FOCUS = (["rbGovernorOff", "rbGovernorOn"]
                  + [f"rbGovernorRPMPrescaler{divider}" for divider in range(1, 8)]
                  + ["cmbGovernorG", "cmbGovernorHI"])


def gear_ratio():
    """The whole part and the hundredths of the gear ratio, side by side."""
    frame = Widget("QFrame", "frmGovernorSetupOverviewGHI")
    grid = frame.set_layout(layout("QGridLayout", "gridLayout_11")).layout
    grid.add(spacer("spacerGearRatioLeft", "h", "Fixed", 40, 20), 1, 0)
    grid.add(spacer("spacerGearRatioAbove", "v", "Expanding", 20, 10), 0, 1)
    grid.add(Widget("QComboBox", "cmbGovernorG").add_items(*RATIO_WHOLE, notr=True), 1, 1)
    grid.add(label("label_61", "."), 1, 2)
    grid.add(Widget("QComboBox", "cmbGovernorHI").add_items(*RATIO_HUNDREDTHS, notr=True), 1, 3)
    grid.add(spacer("spacerGearRatioRight", "h", "Expanding", 40, 20), 1, 4)
    grid.add(spacer("spacerGearRatioBelow", "v", "Expanding", 20, 10), 2, 1)
    return frame


def governor_overview(page, look, names):
    band, _ = header(look, "frmGovernorSetupOverviewHeader", "gridLayout_24", "label_72",
                     header_label("lblSetupOverviewHeader_2", "Governor Setup Overview"))
    grid = Grid("frmGovernorSetupOverviewContent", "gridLayout_10",
                Grid.sheet("frmGovernorSetupOverviewContent"), SEVEN_STATES,
                cell_layouts(300))
    grid.legend(look, 0, "label_150", GOVERNOR_LEGEND, sheet=LEGEND_FROM_GREY,
                policy=("Minimum", "Preferred"))
    for letter, (row, letter_name, title_name, title) in GOVERNOR_POINTS.items():
        if title_name is None:
            grid.point(row, letter_name, letter, None, None)
            continue
        grid.point(row, letter_name, letter, title_name, title,
                   first=dict() if letter == "A" else None, title_rows=3 if letter == "G" else 1)
        if letter in GOVERNOR_INSTRUCTIONS:
            frame_name, label_name, text = GOVERNOR_INSTRUCTIONS[letter]
            holder = Widget("QFrame", frame_name)
            box = holder.set_layout(layout("QHBoxLayout", grid.names(),
                                           margins=(5, 0, 0, 0))).layout
            box.add(label(label_name, text))
            grid.across(row, holder)
    row_a, row_f, row_g = (GOVERNOR_POINTS[letter][0] for letter in "AFG")
    for column, frame_name, button, text, value in GOVERNOR_SWITCH:
        grid.cell(row_a, column, frame_name,
                  radio(button, text, "btnGrpGovernorSetupOverviewA", value))
    for value, text in enumerate(PRESCALER_TEXTS, start=1):
        grid.cell(row_f, 1 + value, f"frmGovernorSetupOverviewF{value}",
                  radio(f"rbGovernorRPMPrescaler{value}", text, "btnGrpGovernorSetupOverviewF",
                        value))
    grid.add(gear_ratio(), row_g, 2, 3, len(SEVEN_STATES))
    menu_tab(page, "gridLayout_48", "frmGovernorSetupOverviewBox", "gridLayout_4", band, grid,
             "label_80", "spacerGovernorSetupOverview", look.menu_page)
