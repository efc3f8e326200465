"""Governor Setup tab of the FBL 4.0 form: the unit's governor menu, points A to H, with the
main gear ratio."""

from easysetup import footnote, menu_header_and_grid, menu_tab
from governor import (LED_CELLS, MAGNETS, SOLID_BLUE, TEST_MODE, TRANSMITTER, custom_ratio_cell,
                      divider_cell, place_points, preset_ratio_cell)
from menus3240 import span_title

# letter: grid row, letter label, title label, title
POINTS = {
    "A": (1, "label_105", "label_106", span_title("", "Sensor Test Mode")),
    "B": (2, "label_113", "label_116", span_title("Setting the ", "Throttle Low Point")),
    "C": (3, "label_120", "label_119", span_title("Setting the ", "Throttle High Point")),
    "D": (4, "label_117", "label_122", span_title("", "Activation Points Test")),
    "E": (5, "label_121", "label_129", span_title("", "RPM Prescaler")),
    "F": (6, "label_128", "label_127", span_title("", "Gear Ratio")),
}
# letter: frame, layout, label, instruction
INSTRUCTIONS = {
    "A": ("frame_59", "horizontalLayout_frame_59", "label_74", TEST_MODE),
    "B": ("frame_15", "horizontalLayout_frame_15", "label_75", SOLID_BLUE.format("low")),
    "C": ("frame_16", "horizontalLayout_frame_16", "label_79", SOLID_BLUE.format("high")),
    "D": ("frame_20", "horizontalLayout_frame_20", "label_81", TRANSMITTER),
}
POLES = "{} pole electric motor"
PICKUPS = MAGNETS.rstrip()
# divider: text, layout, tool tip
DIVIDERS = {
    1: ("none", PICKUPS.format(1, "", 2)),
    2: ("divide by 2", PICKUPS.format(2, "s", 4)),
    3: ("divide by 3", POLES.format(6)),
    4: ("divide by 4*", POLES.format(8)),
    5: ("divide by 5", POLES.format(10)),
    6: ("divide by 6", POLES.format(12)),
    7: ("divide by 7", POLES.format(14)),
}
DIVIDER_CELLS = {divider: (text, f"horizontalLayout_frmGovernorOverviewE{divider - 1}", tip)
                 for divider, (text, tip) in DIVIDERS.items()}


def build(page):
    header, grid = menu_header_and_grid(
        ("frmParameterOverviewHeader_2", "gridLayout_28", "label_73",
         "lblParameterOverviewHeader_2"), "Governor Setup", "frmGovernoSetupOverviewContent",
        "gridLayout_9", 0, "label_112", LED_CELLS)
    headings = place_points(grid, POINTS, INSTRUCTIONS, bold_title=False)
    headings["F"].align("Qt::AlignLeft", "Qt::AlignTop")
    for divider in DIVIDERS:
        column, frame = divider_cell(divider, DIVIDER_CELLS)
        grid.add(frame, POINTS["E"][0], column)
    row_f = POINTS["F"][0]
    grid.add(custom_ratio_cell(None, "Define a custom gear ratio below!", fixed_text=True), row_f,
             2, 3, 1)
    grid.add(preset_ratio_cell(None), row_f, 3, 3, 6)
    menu_tab(page, "gridLayout_23", "frmGovernorSetupBox", "gridLayout_48", header, grid,
             "label_134", "spacerGovernorSetup", spacer_height=383, vertical_spacing=None,
             note=footnote, box_shape=None)
