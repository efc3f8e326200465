"""The menu tabs of the FBL 3.x setup forms on status-LED grids: the setup menu (A to N) and the
parameter menu (A to H, and the governor's I to K of the KM5x0 FBL 4.0 form). Each option sits
in the column of the LED state that stands for it on the unit. The families' forms differ in a
few object names and in their look; `names` and the look carry these."""

import itertools

from blocks import label, layout, spacer
from formgen import Widget, number
from ledmenu import (LEGEND_FROM_GREY, SEVEN_STATES, SIX_STATES, Grid, custom_radio, header,
                     header_label, instruction, link, menu_tab, radio, spin_box)

CUSTOM_TIP = "Define your own preset!"


def cell_layouts(first):
    """Names for the boxes of one tab's grid cells, which the forms leave open."""
    numbers = itertools.count(first)
    return lambda: f"horizontalLayout_{next(numbers)}"


# ----- Setup Overview ---------------------------------------------------------------------

# letter: grid row, letter cell, title label, title
SETUP_POINTS = {
    "A": (4, "label_6", "label_7", "<b>Mounting orientation</b>"),
    "B": (5, "label_25", "label_43", "Swashplate servo - <b>frequency</b>"),
    "C": (6, "label_26", "label_45", "Tail servo - <b>center position pulse length</b>"),
    "D": (7, "label_28", "label_48", "Tail servo - <b>frequency</b>"),
    "E": (8, "label_29", "label_49", "Tail servo - <b>rotor endpoints</b>"),
    "F": (9, "label_30", "label_50", "Tail - <b>sensor direction</b>"),
    "G": (10, "label_31", "label_51", "Swashplate - <b>servo centering</b>"),
    "H": (11, "label_32", "label_52", "Swashplate - <b>mixer</b>"),
    "I": (12, "label_33", "label_54", "Swashplate - <b>servo directions</b>"),
    "J": (13, "label_35", "label_55", "Swashplate - <b>cyclic pitch geometry</b>"),
    "K": (14, "label_36", "label_57", "<b>Collective pitch range</b>"),
    "L": (15, "label_39", "label_58", "Swashplate - <b>cyclic limit</b>"),
    "M": (16, "label_40", "label_59", "Swashplate - <b>sensor directions</b>"),
    "N": (17, "label_42", "label_63", "<b>Pirouette optimization direction</b>"),
}

# letter: (column, cell suffix, radio button, text, value(s)); text None: the custom option
SETUP_OPTIONS = {
    "A": [(5, "1", "rbSetupMounting1", "upright (vertical)", 1),
          (7, "0", "rbSetupMounting0", "flat (horizontal)*", 0)],
    "B": [(2, "0", "rbSetupSwashFrequ0", None, 0),
          (3, "1", "rbSetupSwashFrequ1", "50 Hz*", 1),
          (4, "2", "rbSetupSwashFrequ2", "65 Hz", 2),
          (5, "3", "rbSetupSwashFrequ3", "120 Hz", 3),
          (6, "4", "rbSetupSwashFrequ4", "165 Hz", 4),
          (7, "5", "rbSetupSwashFrequ5", "200 Hz", 5)],
    "C": [(2, "0", "rbSetupTailPulse0", None, 0),
          (3, "1", "rbSetupTailPulse1", "960 us", 1),
          (5, "2", "rbSetupTailPulse2", "760 us", 2),
          (7, "3", "rbSetupTailPulse3", "1520 us*", 3)],
    "D": [(2, "0", "rbSetupTailFrequ0", None, 0),
          (3, "1", "rbSetupTailFrequ1", "50 Hz*", 1),
          (4, "2", "rbSetupTailFrequ2", "165 Hz", 2),
          (5, "3", "rbSetupTailFrequ3", "270 Hz", 3),
          (6, "4", "rbSetupTailFrequ4", "333 Hz", 4),
          (7, "5", "rbSetupTailFrequ5", "560 Hz", 5)],
    "F": [(5, "Nor", "rbSetupTailSensorNor", "normal*", 1),
          (7, "Rev", "rbSetupTailSensorRev", "reversed", -1)],
    "H": [(2, "0", "rbSetupSwashMixer0", None, 0),
          (3, "1", "rbSetupSwashMixer1", "mechanical", 1),
          (4, "2", "rbSetupSwashMixer2", "90°", 2),
          (5, "3", "rbSetupSwashMixer3", "120°*", 3),
          (6, "4", "rbSetupSwashMixer4", "140°", 4),
          (7, "5", "rbSetupSwashMixer5", "140° (1=1)", 5)],
    "I": [(2, "0", "rbSetupSwashServoDir0", "nor | rev | rev", (1, -1, -1)),
          (3, "1", "rbSetupSwashServoDir1", "nor | nor | rev*", (1, 1, -1)),
          (5, "2", "rbSetupSwashServoDir2", "nor | rev | nor", (1, -1, 1)),
          (7, "3", "rbSetupSwashServoDir3", "nor | nor | nor", (1, 1, 1))],
    "M": [(2, "0", "rbSetupSwashSensorDir0", "rev | rev", (-1, -1)),
          (3, "1", "rbSetupSwashSensorDir1", "rev | nor", (-1, 1)),
          (5, "2", "rbSetupSwashSensorDir2", "nor | rev", (1, -1)),
          (7, "3", "rbSetupSwashSensorDir3", "nor | nor*", (1, 1))],
    "N": [(5, "Nor", "rbSetupPiroOptNor", "normal*", 1),
          (7, "Rev", "rbSetupPiroOptRev", "reversed", -1)],
}
# Row N's cells carry their button's value too.
VALUED_CELLS = "N"

# letter: what follows the custom option in its cell
SETUP_CUSTOM = {
    "B": lambda: spin_box("sbSetupSwashFrequCustomVal", suffix=" Hz"),
    "C": lambda: spin_box("sbSetupTailPulseCustomVal", suffix="  us"),
    "D": lambda: spin_box("sbSetupTailFrequCustomVal", suffix=" Hz"),
    "H": lambda: link("lblSetupOverviewHCustom", "customSwashplateMixer", CUSTOM_TIP),
}

# letter: label, instruction over the option columns
SETUP_INSTRUCTIONS = {
    "E": ("lblSetupOverviewE",
          "tail stick - move to right endpoint and wait / left endpoint and wait"),
    "J": ("lblSetupOverviewJ", "aileron stick \u2013 adjust 6° cyclic pitch on the roll axis "
                               "(blades aligned with fuselage)"),
    "K": ("lblSetupOverviewK",
          "collective stick on max and min position and use tail stick to adjust desired pitch"),
    "L": ("lblSetupOverviewL",
          "move aileron, elevator and pitch sticks \u2013 adjust max limits with tail stick"),
}
# Row G: the channel to centre under each LED state.
SETUP_CENTERING = [(2, "label_68", "reference position"), (3, "lblSetupOverviewG0", "CH1 center pos."),
                   (5, "lblSetupOverviewG1", "CH2 center pos."),
                   (7, "lblSetupOverviewG2", "CH3 center pos.")]

SETUP_LEGEND = [("frame_2", "label_78"), ("frame_3", "label_16"), ("frame_4", "label_17"),
                ("frame_5", "label_19"), ("frame_6", "label_23"), ("frame_7", "label_24")]


def setup_overview(page, look, names):
    band, _ = header(look, "frmSetupOverviewHeader", names["setup_header"],
                     names.get("setup_icon", "label_71"),
                     header_label("lblSetupOverviewHeader", "Setup Overview", style=look.title))
    grid = Grid("frmSetupOverviewContent", "gridLayout_27",
                Grid.sheet("frmSetupOverviewContent"), SIX_STATES, cell_layouts(100),
                letter=look.letter)
    # The first frame keeps its left margin, the others start at their picture.
    grid.legend(look, 2, "label_8", SETUP_LEGEND,
                margins=lambda column: (1 if column == 2 else 0, 1, 1, 1))
    for letter, (row, letter_name, title_name, title) in SETUP_POINTS.items():
        grid.point(row, letter_name, letter, title_name, title,
                   first=dict(min_width=25) if letter == "A" else None)
        if letter in SETUP_INSTRUCTIONS:
            grid.across(row, instruction(*SETUP_INSTRUCTIONS[letter]))
        for column, name, text in SETUP_CENTERING if letter == "G" else ():
            if column == 2:
                name = names.get("centering_reference", name)
            grid.add(instruction(name, text), row, column)
        group = f"btnGrpSetupOverview{letter}"
        for column, suffix, button, text, values in SETUP_OPTIONS.get(letter, ()):
            frame_name = f"frmSetupOverview{letter}{suffix}"
            if text is None:
                cell = grid.cell(row, column, frame_name, custom_radio(button, group),
                                 SETUP_CUSTOM[letter](), margins=(5, 0, 5, 0))
            else:
                cell = grid.cell(row, column, frame_name, radio(button, text, group, values))
            if letter in VALUED_CELLS:
                cell.dynamic("value", number(values))
    menu_tab(page, "gridLayout_3", "frmSetupOverviewBox", "gridLayout_44", band, grid,
             "label_76", "spacerSetupOverview", look.menu_page)


# ----- Parameter Overview -----------------------------------------------------------------

# letter: grid row, letter cell, title label, title, radio button stem, custom widget
PARAMETER_POINTS = {
    "A": (1, "label_102", "label_101", "Swashplate - <b>cyclic center adjustment</b>", None),
    "B": (2, "label_100", "label_99", "<b>Control behavior</b>", "rbParameterControlBehavior"),
    "C": (3, "label_98", "label_97", "Swashplate - <b>pitching up behavior</b>",
          "rbParameterSwashPitchingUp"),
    "D": (4, "label_96", "label_95", "Tail - <b>HeadingLock gain</b>",
          "rbParameterTailHeadlinglockGain"),
    "E": (5, "label_94", "label_93", "<b>Stick deadband</b>", "rbParameterStickDeadband"),
    "F": (6, "label_92", "label_91", "Tail - <b>torque precompensation (ZizeZOD)</b>",
          "rbParameterTailZizeZod"),
    "G": (7, "label_90", "label_89", "<b>Cyclic response</b>", "rbParameterCyclicResponse"),
    "H": (8, "label_88", "label_87", "<b>Pitch boost</b>", "rbParameterPitchBoost"),
}


def governor_title(before, bold):
    return ('<html><head/><body><p>' + before + '<span style=" font-weight:600;">' + bold
            + '</span></p></body></html>')


# The governor's behaviour, on FBL 4.0 only.
GOVERNOR_PARAMETER_POINTS = {
    "I": (9, "label_103", "label_154", governor_title("Governor - ", "Throttle Response (unloaded)"),
          "rbParameterGovernorThrottleResponse"),
    "J": (10, "label_105", "label_155", governor_title("Governor - ", "Initial RPM Spool-Up Rate"),
          "rbParameterGovernorInitialRPMSpoolUp"),
    "K": (11, "label_153", "label_156", governor_title("Governor - ", "Bailout Function"),
          "rbParameterGovernorBailout"),
}

# letter: texts of options 1 to 5
PARAMETER_TEXTS = {
    "B": ["normal", "sport*", "pro", "extreme", "transmitter"],
    "C": ["very low", "low", "medium*", "high", "very high"],
    "D": ["very low", "low", "medium*", "high", "very high"],
    "E": ["Preset 1", "Preset 2*", "Preset 3", "Preset 4", "Preset 5"],
    "F": ["off*", "low - nor", "high - nor", "low - rev", "high - rev"],
    "G": ["normal*", "slightly increased", "increased", "high", "very high"],
    "H": ["off*", "low", "medium", "high", "very high"],
    "I": ["low", "moderate", "medium*", "fast", "aggressive"],
    "J": ["50 RPM/s", "100 RPM/s*", "200 RPM/s", "300 RPM/s", "400 RPM/s"],
    "K": ["off", "Smooth", "Normal*", "Increased", "Heavy"],
}

# letter: the custom widget after option 0: a link, or a spin box with its range and value
PARAMETER_CUSTOM = {
    "B": ("lblParameterOverviewBCustom",),
    "C": ("sbParameterSwashPitchingUpCustomVal", 5, 100, 20),
    "D": ("sbParameterTailHeadinglockGainCustomVal", 0, 150, 20),
    "E": ("sbParameterStickDeadbandCustomVal", 10, 100, 20),
    "F": ("lblParameterOverviewFCustom",),
    "G": ("sbParameterCyclicResponseCustomVal", 0, 100, 20),
    "H": ("sbParameterPitchBoostCustomVal", 0, 40, 20),
    "I": ("sbParameterGovernorThrottleResponseCustomVal", 28, 100, 28),
    "J": ("sbParameterGovernorInititalRPMSpoolUpRateCustomVal", 10, 1000, 100),
    "K": ("sbParameterGovernorBailoutCustomVal", 10, 500, 70),
}

# Expo and rate of cyclic and rudder that each control-behaviour preset sets.
BEHAVIOUR_TIP = ('<table border="0">\n</colgroup>  <tr>\n    <th></th>\n    <th>Expo</th>\n'
                 '    <th>Rate</th>\n  </tr>\n  <tr>\n    <th>Cyclic</th>\n'
                 '    <td><div align="center">{}</div></td>\n'
                 '    <td><div align="center">{}</div></td>\n  </tr>\n  <tr>\n'
                 '    <th>Rudder</th>\n    <td><div align="center">{}</div></td>\n'
                 '    <td><div align="center">{}</div></td>\n  </tr>\n</table>')
BEHAVIOURS = [(50, 75, 65, 75), (35, 75, 45, 80), (20, 90, 35, 85), (15, 95, 30, 90),
              (5, 100, 10, 100)]
# Cyclic and thrust precompensation of the torque presets; "off" has none.
PRECOMPENSATION_TIP = ('<table border="0">\n  <tr>\n    <th>Cyclic</th>\n'
                       '    <td><div align="center">{}</div></td>\n  </tr>\n  <tr>\n'
                       '    <th>Thrust</th>\n    <td><div align="center">{}</div></td>\n'
                       '  </tr>\n</table>')
PRECOMPENSATIONS = [None, (8, 20), (15, 40), (8, 20), (15, 40)]

PARAMETER_TIPS = {
    "B": [BEHAVIOUR_TIP.format(*numbers) for numbers in BEHAVIOURS],
    "F": [PRECOMPENSATION_TIP.format(*numbers) if numbers else None
          for numbers in PRECOMPENSATIONS],
}

PARAMETER_LEGEND = [("frame_13", "label_168"), ("frame_10", "label_162"),
                    ("frame_11", "label_164"), ("frame_9", "label_160"),
                    ("frame_12", "label_166"), ("frame_14", "label_170")]

# Rows 9 to 11 of the FBL 3.1 grid: cells without content, (row, letter, first column).
EMPTY_CELLS = [(9, "I", 3), (10, "J", 5), (11, "K", 4)]


def parameter_custom(letter):
    name, *spin = PARAMETER_CUSTOM[letter]
    if not spin:
        return link(name, "customZizezod", CUSTOM_TIP, interaction=False)
    minimum, maximum, value = spin
    return spin_box(name, minimum=minimum, maximum=maximum, value=value)


def parameter_overview(page, look, names, governor=False):
    """governor: rows I to K set the governor's behaviour; otherwise they are empty cells."""
    band, _ = header(look, "frmGovernorSetupOverviewHeader_2", names["parameter_header"],
                     "label_73", header_label("lblSetupOverviewHeader_3", "Parameter Overview"))
    grid = Grid("frmParameterOverview", "gridLayout_6",
                Grid.sheet("frmParameterOverview", qualified=True), SIX_STATES,
                cell_layouts(200))
    grid.legend(look, 0, "label_109", PARAMETER_LEGEND, sheet=LEGEND_FROM_GREY,
                policy=("Minimum", "Preferred"))
    points = dict(PARAMETER_POINTS, **(GOVERNOR_PARAMETER_POINTS if governor else {}))
    for letter, (row, letter_name, title_name, title, stem) in points.items():
        grid.point(row, letter_name, letter, title_name, title,
                   first=dict() if letter == "A" else None)
        if stem is None:
            grid.across(row, instruction("lblPArameterOverviewA", "aileron and elevator stick "
                                                                  "\u2013 reset with tail stick"))
            continue
        group = f"btnGrpParameterOverview{letter}"
        grid.cell(row, 2, f"frmParameterOverview{letter}0", custom_radio(f"{stem}0", group),
                  parameter_custom(letter))
        tips = PARAMETER_TIPS.get(letter, [None] * 5)
        for value, text in enumerate(PARAMETER_TEXTS[letter], start=1):
            grid.cell(row, 2 + value, f"frmParameterOverview{letter}{value}",
                      radio(f"{stem}{value}", text, group, value, tips[value - 1]))
    for row, letter, first in () if governor else EMPTY_CELLS:
        for column in range(first, 8):
            grid.cell(row, column, f"frmParameterOverview{letter}{column - 2}")
    menu_tab(page, "gridLayout_51", "frmParameterOverviewBox", "gridLayout_5", band, grid,
             "label_77", "spacerParameterOverview", look.menu_page)


def parameter_focus_chain(governor=False):
    """Point by point: option 0, the point's spin box, options 1 to 5."""
    chain = []
    points = dict(PARAMETER_POINTS, **(GOVERNOR_PARAMETER_POINTS if governor else {}))
    for letter, (*_, stem) in points.items():
        if stem is None:
            continue
        chain.append(f"{stem}0")
        custom = PARAMETER_CUSTOM[letter][0]
        if custom.startswith("sb"):
            chain.append(custom)
        chain.extend(f"{stem}{value}" for value in range(1, 6))
    return chain
