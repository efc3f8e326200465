#!/usr/bin/env python3
"""Writes the KM5x0 FBL 3.1 and 4.0 setup forms: generate.py FOLDER

KM5x0FBLv3EasySetupWidget.ui and KM5x0FBLv4EasySetupWidget.ui are this script's output; change
the tables (frametabs.py, menus.py) and run it again instead of editing a form. The 4.0 form is
the 3.1 form with the governor tab and the governor's rows of the parameter menu; the names
below are those that differ between the two.
"""

import functools
import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "formgen"))
sys.path.insert(1, os.path.join(ROOT, "tools", "formgen", "fbl4xtabs"))
sys.path.insert(0, HERE)

from fbl4xform import CUSTOM_WIDGETS  # noqa: E402
from ledmenu import Look, Tabs  # noqa: E402
import frametabs  # noqa: E402
import menus  # noqa: E402

LOOK = Look(":/KM5x0/Resources/png/", "harlok.png")

NAMES_31 = dict(device_header="gridLayout_10", online_layout="gridLayout_11",
                setup_header="gridLayout_21", parameter_header="gridLayout_19",
                update_trailing="\n", rnd_header_height=None, rnd_picture="label_107",
                rnd_usage="label_108", rnd_reset="label_112", rnd_eeprom="label_111",
                rnd_resets="frame_18", rnd_table="frame_19")
NAMES_40 = dict(device_header="gridLayout_19", online_layout="gridLayout_21",
                setup_header="gridLayout_23", parameter_header="gridLayout_25",
                update_trailing="", rnd_header_height=45, rnd_picture="label_111",
                rnd_usage="label_113", rnd_reset="label_115", rnd_eeprom="label_112",
                rnd_resets="frame_22", rnd_table="frame_23")


def form(name, width, names, tabs, focus_chain):
    """tabs: page object, title, builder (called with the page, the look and the names)."""
    made = Tabs(name, width, 1192, "gridLayout_9", tab_row=1)
    for page, title, tab in tabs:
        made.page(page, title, functools.partial(tab, look=LOOK, names=names))
    return made.form(CUSTOM_WIDGETS.values(), focus_chain)


def fbl31():
    return form("KM5x0FBLv3EasySetupWidget", 938, NAMES_31, [
        ("tabDeviceInformation", "Device Information", frametabs.device_information),
        ("tabSetupOverview", "Setup Overview", menus.setup_overview),
        ("tabParameterOverview", "Parameter Overview", menus.parameter_overview),
        ("tabBackupAndRestore", "Backup/Restore", frametabs.backup_and_restore),
        ("tabUpdateFirmware", "Update Firmware", frametabs.update_firmware),
        ("tabRnD", "RnD", frametabs.research),
    ], menus.parameter_focus_chain())


def fbl40():
    return form("KM5x0FBLv4EasySetupWidget", 929, NAMES_40, [
        ("tabDeviceInformation", "Device Information", frametabs.device_information),
        ("tabSetupOverview", "Setup Overview", menus.setup_overview),
        ("tabGovernorSetupOverview", "Governor Setup Overview", menus.governor_overview),
        ("tabParameterOverview", "Parameter Overview",
         functools.partial(menus.parameter_overview, governor=True)),
        ("tabBackupAndRestore", "Backup/Restore", frametabs.backup_and_restore),
        ("tabUpdateFirmware", "Update Firmware", frametabs.update_firmware),
        ("tabRnD", "RnD", frametabs.research),
    ], menus.GOVERNOR_FOCUS + menus.parameter_focus_chain(governor=True))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    for made in (fbl31(), fbl40()):
        made.write(os.path.join(sys.argv[1], made.cls + ".ui"))
