#!/usr/bin/env python3
"""Writes the Tyrlin v3 setup form: generate.py FOLDER

TYv3EasySetupWidget.ui is this script's output; change the tables here or the shared blocks in
tools/formgen and run it again instead of editing the form. The frame tabs are those of the
Tyrlin Plus forms, the menu tabs the FBL 3.x LED menus, both in the Tyrlin look: white-fading
bands, grey-fading section bars, white letters on orange.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "formgen"))
sys.path.insert(1, os.path.join(ROOT, "tools", "formgen", "fbl4xtabs"))

from blocks import letter_label_style, section_label_style  # noqa: E402
from easysetup import Theme, apply_theme  # noqa: E402
from fbl3xmenus import (CUSTOM_TIP, PARAMETER_LEGEND, PARAMETER_POINTS,  # noqa: E402
                        PARAMETER_TEXTS, PARAMETER_TIPS, cell_layouts, setup_overview)
from fbl4xform import CUSTOM_WIDGETS  # noqa: E402
from ledmenu import (SIX_STATES, Grid, Look, MenuPage, Tabs, custom_radio,  # noqa: E402
                     header, header_label, instruction, link, menu_tab, radio, rule, spin_box)
import device  # noqa: E402
import service  # noqa: E402

# Every tab's header band, white fading out, written one declaration a line.
HEADER_BAND = rule(".QFrame", "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                   "y2:0, stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0))",
                   "border-radius: 10px")
# The menu tabs hold their boxes as the frame tabs do: 18 pixels apart, raised panels.
LOOK = Look(":/Tyrlin/Resources/png/", "zorvan.png", band=HEADER_BAND, title=None,
            section=section_label_style(), letter=letter_label_style(),
            menu_page=MenuPage(vertical_spacing=18, spacer_size=(20, 0), shape="StyledPanel"))
GREY_BOX = "background-color: rgb(192, 192, 192)"
WHITE_BOX = "background-color: rgb(255, 255, 255)"
ROUND = "border-radius: 10px"
# The frame tabs' boxes and content frames in the family's own writing: one declaration a
# line, some selectors naming the class, some sheets ending in a line break.
FRAME_SHEETS = {
    "frmDeviceInformationBox": rule("#frmDeviceInformationBox", GREY_BOX, ROUND),
    "frmDeviceInformationContent": rule("#frmDeviceInformationContent", WHITE_BOX, ROUND,
                                        trailing="\n"),
    "frmBackupRestoreBox": rule("#frmBackupRestoreBox", GREY_BOX, ROUND),
    "frmBackupRestoreContent": rule("QFrame#frmBackupRestoreContent", WHITE_BOX, ROUND,
                                    trailing="\n"),
    "frmUpdateFirmwareBox": rule("#frmUpdateFirmwareBox", GREY_BOX, ROUND),
    "frmUpdateFirmwareContent": rule("#frmUpdateFirmwareContent", WHITE_BOX, ROUND),
    "frmRnDBox": rule("#frmRnDBox", GREY_BOX, ROUND),
    "frmRnDContent": rule("QFrame#frmRnDContent", WHITE_BOX, ROUND, trailing="\n"),
}
# The frame tabs' pictures move from the Tyrlin Plus folder to the plug-in's.
THEME = Theme(":/Tyrlin/", {}, header_band=HEADER_BAND, sheets=FRAME_SHEETS)

UPDATE_NOTICE = ("Since availability of the Online Update functionality, file based updates are "
                 "deprecated.\nIf you, nevertheless, received an update file from Zorvan Support, "
                 "you can upload it to your device using the \"Update from file...\" button.")

SETUP_NAMES = dict(setup_header="gridLayout_18", setup_icon="label_66",
                   centering_reference="label_65")

# The parameter presets' values as the unit documents them: numbers in every language.
NUMERIC_TIPS = {
    "C": ["35", "42", "50", "58", "65"],
    "D": ["50", "64", "78", "92", "106"],
    "E": ["10", "30", "50", "70", "90"],
    "G": ["0", "8", "14", "26", "50"],
    "H": ["0", "7", "15", "24", "34"],
}
# The custom pages the parameter menu's links open.
PARAMETER_LINKS = {"B": ("lblParameterOverviewBCustom", "customControlBehave"),
                   "F": ("lblParameterOverviewFCustom", "customZizeZod")}
SPIN_BOXES = {"C": "sbParameterSwashPitchingUpCustomVal",
              "D": "sbParameterTailHeadinglockGainCustomVal",
              "E": "sbParameterStickDeadbandCustomVal",
              "G": "sbParameterCyclicResponseCustomVal",
              "H": "sbParameterPitchBoostCustomVal"}
# Every option cell of the parameter menu keeps 5 pixels on both sides.
CELL_MARGINS = (5, 0, 5, 0)


def parameter_custom(letter):
    if letter in PARAMETER_LINKS:
        name, target = PARAMETER_LINKS[letter]
        return link(name, target, CUSTOM_TIP, interaction=False)
    # The unit's definitions give the range; until then the toolkit's holds.
    return spin_box(SPIN_BOXES[letter])


def parameter_tips(letter):
    if letter in NUMERIC_TIPS:
        return [(tip, False) for tip in NUMERIC_TIPS[letter]]
    return PARAMETER_TIPS.get(letter, [None] * 5)


def parameter_overview(page, look):
    band, _ = header(look, "frmParameterOverviewHeader", "gridLayout_19", "label_68",
                     header_label("lblParameterOverviewHeader", "Parameter Overview",
                                  style=look.title))
    grid = Grid("frmParameterOverviewContent", "gridLayout_6",
                Grid.sheet("frmParameterOverviewContent"), SIX_STATES, cell_layouts(200),
                letter=look.letter)
    grid.legend(look, 0, "label_109", PARAMETER_LEGEND, policy=("Minimum", "Preferred"),
                margins=lambda column: (1, 1, 1, 1))
    next(node for node in grid.panel.walk() if node.name == "label_109").number("indent", 5)
    for letter, (row, letter_name, title_name, title, stem) in PARAMETER_POINTS.items():
        grid.point(row, letter_name, letter, title_name, title,
                   first=dict(min_width=25) if letter == "A" else None)
        if stem is None:
            grid.across(row, instruction("lblPArameterOverviewA", "aileron and elevator stick "
                                                                  "\u2013 reset with tail stick"))
            continue
        group = f"btnGrpParameterOverview{letter}"
        grid.cell(row, 2, f"frmParameterOverview{letter}0", custom_radio(f"{stem}0", group),
                  parameter_custom(letter), margins=CELL_MARGINS)
        tips = parameter_tips(letter)
        for value, text in enumerate(PARAMETER_TEXTS[letter], start=1):
            grid.cell(row, 2 + value, f"frmParameterOverview{letter}{value}",
                      radio(f"{stem}{value}", text, group, value, tips[value - 1]),
                      margins=CELL_MARGINS)
    menu_tab(page, "gridLayout_5", "frmParameterOverviewBox", "gridLayout_47", band, grid,
             "label_77", "spacerParameterOverview", look.menu_page)


def form():
    made = Tabs("TYv3EasySetupWidget", 1000, 820, "gridLayout_8")
    made.page("tabDeviceInformation", "Device Overview", device.build,
              header_layout="gridLayout_10", features=False, content_layout="gridLayout_9",
              device_type=None, online_title_first=False, data_layout=True, box_row=0)
    made.page("tabSetupOverview", "Setup Overview", setup_overview, look=LOOK, names=SETUP_NAMES)
    made.page("tabParameterOverview", "Parameter Overview", parameter_overview, look=LOOK)
    made.page("tabBackupAndRestore", "Backup and Restore", service.build_backup, profile=None,
              points_row=1, create_text="Create new Restore Point")
    made.page("tabUpdateFirmware", "Update Firmware", service.build_firmware,
              notice_text=UPDATE_NOTICE)
    made.page("tabRnD", "RnD", service.build_service, revision=False, sized_headers=None,
              reset_note=("label_118", "working since 3.0.12"), table_row=2)
    result = made.form(CUSTOM_WIDGETS.values())
    apply_theme(made.root, THEME)
    return result


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    made = form()
    made.write(os.path.join(sys.argv[1], made.cls + ".ui"))
