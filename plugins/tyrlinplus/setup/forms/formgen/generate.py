#!/usr/bin/env python3
"""Writes the FBL 3.2, 4.0, 4.1 and 4.2 easy-setup forms: generate.py FOLDER

The committed TYPlusFBLv<generation>EasySetupWidget.ui files are this script's output;
change the tables here and run it again instead of editing a form. The FBL 4.2 form is the
FBL 4.1 form with its own expert tab, a restore-point list without a profile and its own
wording. The FBL 3.2 and 4.0 forms share their menu tabs' tables and the frame tabs.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "formgen"))
sys.path.insert(1, os.path.join(ROOT, "tools", "formgen", "fbl4xtabs"))
sys.path.insert(0, HERE)

import functools  # noqa: E402

from fbl4xform import Generation, build_form  # noqa: E402
import device  # noqa: E402
import expert  # noqa: E402
import governor  # noqa: E402
import governor40  # noqa: E402
import parametermenu  # noqa: E402
import service  # noqa: E402
import setupmenu  # noqa: E402
import parametermenu3240  # noqa: E402
import setupmenu3240  # noqa: E402
import wording42  # noqa: E402

def pages_41():
    # page object, title, builder
    return [
        ("tabDeviceInformation", "Device Overview", device.build),
        ("tabSetupOverview", "Setup Overview", setupmenu.build),
        ("tabParameterOverview", "Parameter Overview", parametermenu.build),
        ("tabGovernor", "Governor Setup", governor.build),
        ("tabExpert", "Expert Settings", expert.build_41),
        ("tabBackupAndRestore", "Backup and Restore", service.build_backup),
        ("tabUpdateFirmware", "Update Firmware", service.build_firmware),
        ("tabRnD", "RnD", service.build_service),
    ]


# The FBL 4.2 form's own tab builders.
CHANGED_42 = {
    expert.build_41: expert.build_42,
    service.build_backup: service.build_backup_without_profile,
}


def pages_42():
    return [(name, title, CHANGED_42.get(build, build)) for name, title, build in pages_41()]


def pages_32():
    return [
        ("tabDeviceInformation", "Device Overview",
         functools.partial(device.build, header_layout="gridLayout_10", features=False,
                           content_layout="gridLayout_9")),
        ("tabSetupOverview", "Setup Overview", setupmenu3240.FBL32.build),
        ("tabParameterOverview", "Parameter Overview", parametermenu3240.FBL32.build),
        ("tabBackupAndRestore", "Backup and Restore",
         functools.partial(service.build_backup, points_row=1, list_rows=2,
                           hidden_columns=("ProfileColumn",))),
        ("tabUpdateFirmware", "Update Firmware", service.build_firmware),
        ("tabRnD", "RnD",
         functools.partial(service.build_service, revision=False, sized_headers=False)),
    ]


def pages_40():
    return [
        ("tabDeviceInformation", "Device Overview",
         functools.partial(device.build, header_layout="gridLayout_19")),
        ("tabSetupOverview", "Setup Overview", setupmenu3240.FBL40.build),
        ("tabParameterOverview", "Parameter Overview", parametermenu3240.FBL40.build),
        ("tab", "Governor Setup", governor40.build),
        ("tabBackupAndRestore", "Backup and Restore",
         functools.partial(service.build_backup, points_row=1, points_layout="gridLayout_18",
                           points_margins=None, spacer_width=715)),
        ("tabUpdateFirmware", "Update Firmware", service.build_firmware),
        ("tabRnD", "RnD", functools.partial(service.build_service, sized_headers=False)),
    ]


# Texts of the FBL 3.2 and 4.0 forms that the shared tabs word otherwise.
WORDING_3240 = {"btnBackupRestoreCreateRestorepoint": {"text": "Create New Restore Point"}}
WORDING_32 = dict(WORDING_3240, label_53={"text": service.UPDATE_NOTICE.replace(
    "ZORVAN Support", "Zorvan Support")})
WORDING_40 = dict(WORDING_3240, label_124={"text": "Features"})

GENERATIONS = {
    "32": Generation("TYPlusFBLv32EasySetupWidget", 840, 1161, pages_32(), WORDING_32,
                     modal=False, title="Form", connections=[]),
    "40": Generation("TYPlusFBLv40EasySetupWidget", 1368, 908, pages_40(), WORDING_40,
                     modal=False, connections=[]),
    "41": Generation("TYPlusFBLv41EasySetupWidget", 1172, 912, pages_41()),
    "42": Generation("TYPlusFBLv42EasySetupWidget", 1067, 551, pages_42(), wording42.WORDING),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    for generation in GENERATIONS.values():
        build_form(generation).write(os.path.join(sys.argv[1], generation.name + ".ui"))


if __name__ == "__main__":
    main()
