#!/usr/bin/env python3
"""Writes the forms of the FBL 5.0 pages of one parameter bank: bankpages.py FOLDER

TYPlusFBLv50ControlStyleWidget.ui (rates and expo) and TYPlusFBLv50ZizezodWidget.ui
(torque precompensation). The committed forms are this script's output; change the
tables here and run it again instead of editing the forms.
"""

import itertools
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl50pages"))

from formgen import CustomWidget, Form, Value, Widget, font, number, number_tag, rect, string  # noqa: E402
from blocks import label, layout, spacer  # noqa: E402
from pictures import LOGO  # noqa: E402

BACK_LINK = '<a href="mainView" style="color:rgb(255,100,80);">back</a>'
SECTION_STYLE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                 "stop:0 rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));\n"
                 "border-radius: 10px;")
AXIS_TITLE_STYLE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                    "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(192, 192, 192, 0));\n"
                    "border-radius: 10px;")
HEADER_STYLE = (".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                "y2:0, stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\n"
                "border-radius: 10px;\n}\n")


def color(red, green, blue, alpha):
    return Value("color", attrs=[("alpha", alpha)],
                 children=[number_tag("red", red), number_tag("green", green),
                           number_tag("blue", blue)])


def styled_frame(name, sheet, shadow="Raised"):
    frame = Widget("QFrame", name).style(sheet)
    return frame.frame_shape("StyledPanel", shadow)


def box_style(name):
    return f"#{name}\n{{\nbackground-color: rgb(192, 192, 192);\nborder-radius: 10px;\n}}"


def content_style(name):
    return f"#{name}\n{{\nbackground-color: rgb(255, 255, 255);\nborder-radius: 10px;\n}}\n"


def page(form_name, size, prefix, header_layout, title_name, title):
    """The frame every bank page shares: the back link above a grey box with the logo
    header, the side column and a white content frame. Returns the root, the box's grid
    and the content's grid."""
    root = Widget("QWidget", form_name).prop("geometry", rect(0, 0, *size))
    root.prop("windowTitle", string("Form"))
    top = root.set_layout(layout("QGridLayout", "gridLayout", spacing=0,
                                 margins=(0, 0, 0, 0))).layout
    outer = styled_frame(f"frm{prefix}", "", shadow="Plain").number("lineWidth", 1)
    top.add(outer, 0, 0)
    column = outer.set_layout(layout("QGridLayout", "gridLayout_29")).layout
    column.add(label("lblBack", BACK_LINK), 0, 0)
    box = styled_frame(f"frm{prefix}Box", box_style(f"frm{prefix}Box"))
    column.add(box, 1, 0)
    column.add(spacer("verticalSpacer", "v", "Expanding", 20, 40), 2, 0)

    box_grid = box.set_layout(layout("QGridLayout", "gridLayout_4")).layout
    header = styled_frame(f"frm{prefix}Header", HEADER_STYLE)
    header_grid = header.set_layout(layout("QGridLayout", header_layout)).layout
    header_grid.add(label("label", "").picture(LOGO), 0, 0)
    heading = label(title_name, title).policy("Expanding", "Preferred")
    heading.font(font(family="Myriad Pro", point_size=10, bold=True)).number("indent", 5)
    heading.dynamic("fontPointSizeIncrement", number(4))
    header_grid.add(heading, 0, 1)
    box_grid.add(header, 0, 0, 1, 2)

    side = layout("QVBoxLayout", "verticalLayout_6")
    side.add(spacer("verticalSpacer_2", "v", "Fixed", 20, 10))
    picture = label("label_62", "").min_size(100, 0).max_size(100)
    side.add(picture.align("Qt::AlignHCenter", "Qt::AlignTop"))
    box_grid.add(side, 1, 0)

    content = styled_frame(f"frm{prefix}Content", content_style(f"frm{prefix}Content"))
    content.policy("Expanding", "Preferred")
    box_grid.add(content, 1, 1)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_10")).layout
    return root, box_grid, content_grid


def section(name, text):
    heading = label(name, text).font(font(family="Myriad Pro")).style(SECTION_STYLE)
    heading.number("margin", 5).number("indent", 5)
    return heading.dynamic("fontPointSizeIncrement", number(3))


def spin_box(name, minimum, maximum, value, default):
    box = Widget("QSpinBox", name).policy("Expanding", "Fixed").min_size(80, 18)
    box.tooltip(f"Value: {minimum} - {maximum} (default: {default})")
    box.align("Qt::AlignLeading", "Qt::AlignLeft", "Qt::AlignVCenter")
    box.number("minimum", minimum).number("maximum", maximum).number("value", value)
    return box.number("displayIntegerBase", 10)


# --- Control style --------------------------------------------------------------

CONTROL_STYLE = "TYPlusFBLv50ControlStyleWidget"

# column, axis frame, its grid, title, monitor, inner frame, its grid,
# rows (label, text, spin box, range, default), what the monitor's first curve is given
AXES = [
    (0, "frame_26", "gridLayout_3", ("label_68", "Aileron"), "zVMonitor_4",
     "frame_33", "gridLayout_9",
     [("label_66", "Expo", "sbCustomExpo_Aileron", (0, 125, 0), 30),
      ("label_67", "Rate", "sbCustomRate_Aileron", (10, 125, 100), 85)], None),
    (2, "frame_36", "gridLayout_11", ("label_105", "Elevator"), "zVMonitor_6",
     "frame_37", "gridLayout_12",
     [("label_72", "Expo", "sbCustomExpo_Elevator", (0, 125, 0), 30),
      ("label_75", "Rate", "sbCustomRate_Elevator", (10, 125, 100), 85)], None),
    (4, "frame_25", "gridLayout_13", ("label_37", "Rudder"), "zVMonitor_3",
     "frame_30", "gridLayout_14",
     [("label_38", "Expo", "sbCustomExpo_Rudder", (0, 125, 0), 50),
      ("label_64", "Rate", "sbCustomRate_Rudder", (10, 125, 100), 80)], "linear"),
    (6, "frame_29", "gridLayout_15", ("label_73", "Collective"), "zVMonitor_5",
     "frame_35", "gridLayout_16",
     [("label_71", "Expo", "sbCustomExpo_Collective", (-50, 50, 0), 5)], "black"),
]


def monitor(name, first_curve, fixed):
    curves = Widget("ZVMonitor", name).min_size(110, 110)
    if fixed:
        curves.policy("Fixed", "Fixed").max_size(110, 110)
    curves.flag("autoFillBackground", False)
    if first_curve == "black":
        curves.prop("color1", color(0, 0, 0, 255))
    if first_curve:
        curves.number("linearGain1", 100).number("exponentialRate1", 0)
    for curve in ("color2", "color3", "color4"):
        curves.prop(curve, color(0, 0, 0, 0))
    return curves


def axis_frame(name, grid_name, title, monitor_name, inner_name, inner_grid_name, rows,
               first_curve, spacers):
    axis = styled_frame(name, f"QFrame#{name}{{ \n\tbackground-color: rgb(192, 192, 192);\n}}"
                              "\nQFrame { \n\tbackground-color: rgb(255, 255, 255);\n}")
    grid = axis.set_layout(layout("QGridLayout", grid_name)).layout
    heading = label(*title).font(font(bold=True)).style(AXIS_TITLE_STYLE)
    grid.add(heading.number("margin", 5).number("indent", 5), 0, 0, 1, 3)
    grid.add(spacer(spacers(), "h", "Expanding", 40, 20), 1, 0)
    grid.add(monitor(monitor_name, first_curve, fixed=monitor_name == "zVMonitor_4"), 1, 1)
    grid.add(spacer(spacers(), "h", "Expanding", 40, 20), 1, 2)
    inner = Widget("QFrame", inner_name)
    inner_grid = inner.set_layout(layout("QGridLayout", inner_grid_name,
                                         margins=(5, 5, 5, 5))).layout
    for row, (label_name, text, box_name, (minimum, maximum, value), default) in enumerate(rows):
        inner_grid.add(label(label_name, text).number("margin", 5), row, 0)
        inner_grid.add(spin_box(box_name, minimum, maximum, value, default), row, 1)
    grid.add(inner, 2, 0, 1, 3)
    grid.add(spacer(spacers(), "v", "Expanding", 20, 40), 3, 0)
    return axis


def control_style_form():
    root, box_grid, content = page(CONTROL_STYLE, (1122, 685), "CustomControlBehave",
                                   "gridLayout_8", "label_81", "Control Style - Bank 1")
    box_grid.add(spacer("verticalSpacer_3", "v", "Expanding", 20, 40), 2, 1)
    content.add(section("label_83", "Rates and Expo"), 0, 0)
    axes = Widget("QFrame", "frame_20")
    content.add(axes, 1, 0)
    axes_grid = axes.set_layout(layout("QGridLayout", "gridLayout_2")).layout
    numbers = itertools.count(1)

    def spacers():
        return f"spacer_{next(numbers)}"

    for column, *axis in AXES:
        axes_grid.add(axis_frame(*axis, spacers), 0, column)
        axes_grid.add(spacer(f"horizontalSpacer_{column + 1}", "h", "Expanding", 40, 20),
                      0, column + 1)
    form = Form(CONTROL_STYLE, root)
    form.custom_widgets = [CustomWidget("ZVMonitor", "QWidget", "zvmonitor.h")]
    return form


# --- Torque precompensation -----------------------------------------------------

ZIZEZOD = "TYPlusFBLv50ZizezodWidget"
DIRECTION_GROUP = "btnGrpZizeZodDirection"

# row, label, text, spin box, progress bar
REACTIONS = [
    (1, "label_138", "Reaction to cyclic input", "sbCustomZizeZodCyclic", "pbCustomZizeZodCyclic"),
    (2, "label_139", "Reaction to collective input", "sbCustomZizeZodCollective",
     "pbCustomZizeZodCollective"),
    (3, "label_140", "Gain asymmetry", "sbCustomZizeZodAsymmetry", "pbCustomZizeZodAsymmetry"),
]

# column, frame, its grid, radio button, caption, parameter value
DIRECTIONS = [
    (1, "frmCustomZizeZodDirectionNor", "gridLayout_55", "rbCustomZizeZodDirectionNor",
     "normal", 1),
    (2, "frmCustomZizeZodDirectionRev", "gridLayout_56", "rbCustomZizeZodDirectionRev",
     "reverse", -1),
]


def direction_option(frame_name, grid_name, button_name, caption, value):
    option = Widget("QFrame", frame_name)
    grid = option.set_layout(layout("QGridLayout", grid_name, margins=(5, 0, 5, 0))).layout
    button = Widget("QRadioButton", button_name).min_size(100, 0).text(caption)
    button.dynamic("value", number(value)).group(DIRECTION_GROUP)
    grid.add(button, 0, 0)
    return option


def zizezod_form():
    root, _, content = page(ZIZEZOD, (645, 300), "CustomZizeZod", "gridLayout_5",
                            "lbl_torquePrecompensation", "ZizeZOD - Bank 1")
    content.add(section("label_83", "Torque precompensation"), 0, 0)
    rows = Widget("QFrame", "frame_20")
    content.add(rows, 1, 0)
    grid = rows.set_layout(layout("QGridLayout", "gridLayout_54",
                                  margins=(None, 0, None, None))).layout
    grid.add(label("label_112", "Direction").number("margin", 5), 0, 0)
    for column, *option in DIRECTIONS:
        grid.add(direction_option(*option), 0, column)
    grid.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20), 0, 3)
    for row, label_name, text, box_name, bar_name in REACTIONS:
        grid.add(label(label_name, text).number("margin", 5), row, 0)
        box = Widget("QSpinBox", box_name)
        if box_name == "sbCustomZizeZodAsymmetry":
            box.style("")
        grid.add(box, row, 1)
        grid.add(Widget("QProgressBar", bar_name).flag("textVisible", False), row, 2)
    return Form(ZIZEZOD, root)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bankpages.py FOLDER")
    for form in (control_style_form(), zizezod_form()):
        form.write(os.path.join(sys.argv[1], form.cls + ".ui"))


if __name__ == "__main__":
    main()
