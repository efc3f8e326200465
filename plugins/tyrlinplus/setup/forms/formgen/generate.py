#!/usr/bin/env python3
"""Writes the FBL 4.1 and 4.2 easy-setup forms: generate.py FOLDER

The committed TYPlusFBLv41EasySetupWidget.ui and TYPlusFBLv42EasySetupWidget.ui are
this script's output; change the tables here and run it again instead of editing a form.
The FBL 4.2 form is the FBL 4.1 form with its own expert tab, a restore-point list
without a profile and its own wording.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "formgen"))

from formgen import CustomWidget, Form, Widget, enum, rect, string  # noqa: E402
from blocks import layout  # noqa: E402
import device  # noqa: E402
import expert  # noqa: E402
import governor  # noqa: E402
import parametermenu  # noqa: E402
import service  # noqa: E402
import setupmenu  # noqa: E402
import wording42  # noqa: E402

CUSTOM_WIDGETS = {
    "DKNetOnlineContent": CustomWidget("DKNetOnlineContent", "QWidget", "onlinecontent.h"),
    "RestorePointListWidget": CustomWidget("RestorePointListWidget", "QWidget",
                                           "restorepointlistwidget.h"),
    "Dial": CustomWidget("Dial", "QAbstractSlider", "dial.h"),
}

# spin box, the progress bar that follows it: set-up connects them in this order
GAIN_BARS = [
    ("sbCustomFFThrust", "pbCustomFFThrust"),
    ("sbCustomFFCyclic", "pbCustomFFCyclic"),
    ("sbCustomPGain", "pbCustomPGain"),
]


class Generation:
    """What sets one form apart: its name, size, tab builders and wording."""

    def __init__(self, name, width, height, pages, wording=None):
        self.name = name
        self.width, self.height = width, height
        self.pages = pages
        self.wording = wording or {}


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


GENERATIONS = {
    "41": Generation("TYPlusFBLv41EasySetupWidget", 1172, 912, pages_41()),
    "42": Generation("TYPlusFBLv42EasySetupWidget", 1067, 551, pages_42(), wording42.WORDING),
}


def reword(root, wording):
    """Gives the objects named in wording their own texts: {object: {property: text}}."""
    for node in root.walk():
        for prop, text in wording.get(node.name, {}).items():
            node.props = [entry for entry in node.props if entry[0] != prop]
            node.prop(prop, string(text))


def build_form(generation):
    root = Widget("QWidget", generation.name)
    root.prop("windowModality", enum("Qt::WindowModal"))
    root.prop("geometry", rect(0, 0, generation.width, generation.height))
    root.policy("Preferred", "Preferred")
    grid = root.set_layout(layout("QGridLayout", "gridLayout_8", margins=(0, 0, 0, 0))).layout

    tabs = Widget("QTabWidget", "tabWidget").flag("enabled", True)
    tabs.number("currentIndex", 0)
    for name, title, build in generation.pages:
        page = Widget("QWidget", name)
        build(page)
        tabs.add_page(page, string(title))
    grid.add(tabs, 0, 0)
    reword(root, generation.wording)

    form = Form(generation.name, root)
    used = {node.cls for node in root.walk()}
    form.custom_widgets = [custom for cls, custom in CUSTOM_WIDGETS.items() if cls in used]
    for spin_box, bar in GAIN_BARS:
        form.connect(spin_box, "valueChanged(int)", bar, "setValue(int)")
    return form


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    for generation in GENERATIONS.values():
        build_form(generation).write(os.path.join(sys.argv[1], generation.name + ".ui"))


if __name__ == "__main__":
    main()
