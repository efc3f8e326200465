"""The frame of the FBL 3.2 to 4.2 easy-setup forms that the families share: the top-level
widget, the tab widget with one page per tab builder, the widgets of other libraries and the
spin boxes that drive their bars. A family passes one Generation per form."""

import os
import sys

from formgen import CustomWidget, Form, Widget, enum, rect, string
from blocks import layout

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
    """What sets one form apart: its name, size, tab builders and wording; whether its
    window is modal, the window title it sets, the connections it makes and the tab it
    selects (None: none, the first page added stays current)."""

    def __init__(self, name, width, height, pages, wording=None, modal=True, title=None,
                 connections=GAIN_BARS, current_tab=0):
        self.name = name
        self.width, self.height = width, height
        self.pages = pages
        self.wording = wording or {}
        self.modal = modal
        self.title = title
        self.connections = connections
        self.current_tab = current_tab


def reword(root, wording):
    """Gives the objects named in wording their own texts: {object: {property: text}}."""
    for node in root.walk():
        for prop, text in wording.get(node.name, {}).items():
            node.props = [entry for entry in node.props if entry[0] != prop]
            node.prop(prop, string(text))


def build_form(generation):
    root = Widget("QWidget", generation.name)
    if generation.modal:
        root.prop("windowModality", enum("Qt::WindowModal"))
    root.prop("geometry", rect(0, 0, generation.width, generation.height))
    if generation.modal:
        root.policy("Preferred", "Preferred")
    if generation.title is not None:
        root.prop("windowTitle", string(generation.title))
    grid = root.set_layout(layout("QGridLayout", "gridLayout_8", margins=(0, 0, 0, 0))).layout

    tabs = Widget("QTabWidget", "tabWidget").flag("enabled", True)
    if generation.current_tab is not None:
        tabs.number("currentIndex", generation.current_tab)
    for name, title, build in generation.pages:
        page = Widget("QWidget", name)
        build(page)
        tabs.add_page(page, string(title))
    grid.add(tabs, 0, 0)
    reword(root, generation.wording)

    form = Form(generation.name, root)
    used = {node.cls for node in root.walk()}
    form.custom_widgets = [custom for cls, custom in CUSTOM_WIDGETS.items() if cls in used]
    for spin_box, bar in generation.connections:
        form.connect(spin_box, "valueChanged(int)", bar, "setValue(int)")
    return form


def main(generations, build=build_form):
    """Writes each generation's form, made by build, into the folder the command line names."""
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    for generation in generations:
        build(generation).write(os.path.join(sys.argv[1], generation.name + ".ui"))
