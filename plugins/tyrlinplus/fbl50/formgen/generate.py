#!/usr/bin/env python3
"""Writes the FBL 5.0 setup form: generate.py OUTPUT.ui

The committed TYPlusFBLv50EasySetupWidget.ui is this script's output; change
the tables here and run it again instead of editing the form.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen"))

from formgen import CustomWidget, Form, Widget, enum, rect, string  # noqa: E402
from blocks import layout  # noqa: E402
import bank  # noqa: E402
import basic  # noqa: E402
import control  # noqa: E402
import governor  # noqa: E402
import info  # noqa: E402
import overview  # noqa: E402

FORM = "TYPlusFBLv50EasySetupWidget"

# page object, title, builder
PAGES = [
    ("tabDeviceInformation", "Device Overview", overview.build),
    ("tabExpert", "Control Setup", control.build),
    ("tabSetupOverview", "Basic Setup", basic.build),
    ("tabParameterOverview", "Parameters (1)", bank.build),
    ("tab", "Parameters (2)", bank.build_bank_2),
    ("tab_2", "Parameters (3)", bank.build_bank_3),
    ("tabGovernor", "Governor", governor.build),
    ("tabBackupAndRestore", "Backup and Restore", info.build_backup),
    ("tabUpdateFirmware", "Firmware update", info.build_firmware),
    ("tabFft", "FFT", info.build_fft),
    ("tabRnD", "RnD", info.build_service),
]

# spin box, progress bar: the form's own connections, in this order
GAIN_BARS = [
    ("sb_tailGyroGain", "progressBar_3"),
    ("sbCustomFFCyclic", "pbCustomFFCyclic"),
    ("sbCustomPGain", "pbCustomPGain"),
    ("sb_cyclicGain", "progressBar_2"),
    ("sb_cyclicGain_3", "progressBar_12"),
    ("sb_cyclicFeedForward", "progressBar"),
    ("sb_cyclicGain_2", "progressBar_8"),
    ("sbCustomFFThrust", "pbCustomFFThrust"),
    ("sb_attitudeGain_fm3", "progressBar_15"),
    ("sb_tailGyroGain_3", "progressBar_9"),
    ("sb_tailGyroDynamic_2", "progressBar_6"),
    ("sb_attitudeGain_fm2", "progressBar_14"),
    ("sb_tailGyroDynamic_3", "progressBar_10"),
    ("sb_cyclicFeedForward_2", "progressBar_7"),
    ("sb_tailGyroDynamic", "progressBar_4"),
    ("sb_cyclicFeedForward_3", "progressBar_11"),
    ("sb_attitudeGain", "progressBar_13"),
    ("sb_tailGyroGain_2", "progressBar_5"),
]


def build_form():
    root = Widget("QWidget", FORM)
    root.prop("windowModality", enum("Qt::WindowModal"))
    root.prop("geometry", rect(0, 0, 1268, 780))
    root.policy("Preferred", "Preferred")
    grid = root.set_layout(layout("QGridLayout", "gridLayout_8", margins=(0, 0, 0, 0))).layout

    tabs = Widget("QTabWidget", "tabWidget").flag("enabled", True).style("")
    tabs.tooltip("")
    tabs.number("currentIndex", 0)
    tabs.flag("tabsClosable", False).flag("tabBarAutoHide", False)
    for name, title, build in PAGES:
        page = Widget("QWidget", name)
        build(page)
        tabs.add_page(page, string(title))
    grid.add(tabs, 0, 0)

    form = Form(FORM, root)
    form.custom_widgets = [
        CustomWidget("DKNetOnlineContent", "QWidget", "onlinecontent.h"),
        CustomWidget("FftWidget", "QFrame", "FftWidget.h"),
        CustomWidget("RestorePointListWidget", "QWidget", "restorepointlistwidget.h"),
    ]
    for spin_box, bar in GAIN_BARS:
        form.connect(spin_box, "valueChanged(int)", bar, "setValue(int)")
    return form


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTPUT.ui")
    build_form().write(sys.argv[1])


if __name__ == "__main__":
    main()
