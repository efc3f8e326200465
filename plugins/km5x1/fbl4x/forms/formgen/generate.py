#!/usr/bin/env python3
"""Writes the KM5x1 FBL 4.1 and 4.2 setup forms: generate.py FOLDER

The committed KM5x1FBLv4EasySetupWidget.ui and KM5x1FBLv42EasySetupWidget.ui are this
script's output; change the tables here and run it again instead of editing a form. The tabs
come from the FBL 4.x tab tables both families share (tools/formgen/fbl4xtabs), in the KM5x1
look of theme.py; overlay.py holds what the KM5x1 forms name and word otherwise. The 4.2
form is the 4.1 form with the soft-start box under the governor gain.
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

from easysetup import apply_theme  # noqa: E402
import fbl4xform  # noqa: E402
from fbl4xform import Generation  # noqa: E402
import device  # noqa: E402
import governor  # noqa: E402
import parametermenu  # noqa: E402
import service  # noqa: E402
import setupmenu  # noqa: E402
import km5x1expert  # noqa: E402
import overlay  # noqa: E402
import theme  # noqa: E402


def pages(expert_tab):
    # page object, title, builder
    return [
        ("tabDeviceInformation", "Device Overview",
         functools.partial(device.build, header_layout="gridLayout_10",
                           content_layout="gridLayout_28", device_type="dkn::KM5x1",
                           online_title_first=False)),
        ("tabSetupOverview", "Setup Overview", setupmenu.build),
        ("tabParameterOverview", "Parameter Overview", parametermenu.build),
        ("tab", "Governor Setup", governor.build),
        ("tab_2", "Expert Settings", expert_tab),
        ("tabBackupAndRestore", "Backup and Restore",
         functools.partial(service.build_backup, profile="RestorePoint::KM5x1_FBL",
                           points_row=1)),
        ("tabUpdateFirmware", "Update Firmware",
         functools.partial(service.build_firmware, picture_translated=True)),
        ("tabRnD", "RnD", functools.partial(service.build_service, sized_headers=None)),
    ]


GENERATIONS = {
    "41": Generation("KM5x1FBLv4EasySetupWidget", 1114, 554, pages(km5x1expert.build_41),
                     title="Form"),
    "42": Generation("KM5x1FBLv42EasySetupWidget", 1114, 554, pages(km5x1expert.build_42),
                     title="Form"),
}


def build_form(generation):
    form = fbl4xform.build_form(generation)
    apply_theme(form.root, theme.KM5X1)
    overlay.apply(form)
    return form


if __name__ == "__main__":
    fbl4xform.main(GENERATIONS.values(), build_form)
