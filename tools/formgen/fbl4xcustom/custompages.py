"""The forms of the FBL 4.x custom pages, which both families show alike: control behaviour,
ZizeZod (torque precompensation) and the swashplate mixer.

The tables give the widgets, cells, properties, texts and connections; a family's Look names
what its forms change: the colours of the headers, badges and headings, a few texts, the
layout names of the control-behaviour form and the order in which the forms create their
objects (which sets the focus chain).
"""

import itertools
import os
import sys

from formgen import CustomWidget, Form, Value, Widget, font, number, rect, string
from blocks import label, layout, spacer
from pagewidgets import (RADIUS, box_style, color, content_style, double, monitor, spin_box,
                         styled_frame)



def fade(red, green, blue):
    return ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
            f"stop:0 rgba({red}, {green}, {blue}, 255), stop:1 rgba({red}, {green}, {blue}, 0));")


WHITE_TEXT = "color: rgb(255, 255, 255);"
BLACK_BAND = fade(0, 0, 0)
BLACK_TITLE = WHITE_TEXT + "\n" + BLACK_BAND + "\nborder-radius: 10px;"

# Black headers with white titles and white letter badges.
BLACK_AND_WHITE = dict(
    badge="background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\nborder-radius: 10px;",
    title=WHITE_TEXT,
    heading=BLACK_TITLE,
    axis_title=BLACK_TITLE,
    band=BLACK_BAND,
    expert_text=WHITE_TEXT,
)

GREY_BAND = fade(192, 192, 192)

# White headers named by their frame, orange letter badges, grey headings and a grey expert
# bar; every styled frame a raised panel.
ORANGE_AND_WHITE = dict(
    badge="background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\nborder-radius: 10px;",
    title="",
    heading=GREY_BAND + "\nborder-radius: 10px;",
    axis_title=("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(192, 192, 192, 0));"
                "\nborder-radius: 10px;"),
    band=fade(255, 255, 255),
    expert_text="",
    expert_band=GREY_BAND,
    named_headers=True,
    shaped_styles=True,
    monitor_prefix="zvMonitor_",
    servo_links_by_servo=True,
)


class Look:
    """What one family's custom forms look like.

    badge, title, heading, axis_title: style sheets of the letter badges, the header titles,
    the section headings and the control-behaviour axis titles; band: the fill of the header
    frames and of the expert bar; texts: texts by form and object name; fixed_texts: the
    (form, object name) pairs whose text is set once and not translated (("SwashMix",
    "suffix") for the unit suffixes); control_layouts: the
    layout names of the control-behaviour form by role; zizezod_header: the ZizeZod header's
    grid when it holds its widgets in columns itself, None for one row layout inside it;
    framed_panels: whether the box, header and content frames of the ZizeZod and mixer forms
    are styled, raised panels or keep the frame defaults; expert_bar_first: whether the mixer
    form creates its "Expert Settings" bar before the expert frame; expert_band: the expert
    bar's fill when it differs from band; named_headers: whether a header frame's style sheet
    names the frame instead of ".QFrame"; shaped_styles: whether the control-behaviour header
    and axis frames are raised panels like the other styled frames; monitor_prefix: the
    curve monitors' names before their number; form_names: the top-level names by form kind
    ("ControlBehave", "Zizezod", "SwashMix") where they differ from family + kind;
    servo_links_by_servo: whether the mixer form links each servo's angle and ratio to the
    drawing servo by servo instead of all angles, then all ratios; box_spacers: the cells
    (row, column) of the vertical spacers below the control-behaviour content; preset_row: the
    row of the mixer's preset grid that holds the preset fields and the drawing's top;
    value_panels: whether the control-behaviour value frames, which have no style sheet,
    are raised panels; texts may give the mixer's preset items under ("SwashMix",
    "presets")."""

    def __init__(self, family, badge, title, heading, axis_title, band, expert_text,
                 texts=None, control_layouts=None, sizes=None, fixed_texts=(),
                 zizezod_header=None, framed_panels=True, expert_bar_first=False,
                 expert_band=None, named_headers=False, shaped_styles=False,
                 monitor_prefix="zVMonitor_", form_names=None, servo_links_by_servo=False,
                 box_spacers=((2, 1), (3, 1)), preset_row=1, value_panels=True):
        self.family = family
        self.badge = badge
        self.title = title
        self.heading = heading
        self.axis_title = axis_title
        self.band = band
        self.expert_text = expert_text
        self.texts = texts or {}
        self.control_layouts = control_layouts or {}
        self.sizes = sizes or {}
        self.fixed_texts = frozenset(fixed_texts)
        self.zizezod_header = zizezod_header
        self.framed_panels = framed_panels
        self.expert_bar_first = expert_bar_first
        self.expert_band = expert_band or band
        self.named_headers = named_headers
        self.shaped_styles = shaped_styles
        self.monitor_prefix = monitor_prefix
        self.form_names = form_names or {}
        self.servo_links_by_servo = servo_links_by_servo
        self.box_spacers = box_spacers
        self.preset_row = preset_row
        self.value_panels = value_panels

    def text(self, form, name, default):
        return self.texts.get(form, {}).get(name, default)

    def fixed(self, form, name):
        return (form, name) in self.fixed_texts


BACK_LINK = '<a href="mainView">back</a>'


def outer_style(name):
    return f"#{name}\n{{\n\tbackground-color: rgb(255, 255, 255);\n}}"


def header_style(look, name):
    if look.named_headers:
        return f"#{name}\n{{\n{look.band}\n{RADIUS}\n}}\n"
    return f".QFrame\n{{\n{look.band}\n{RADIUS}\n}}"


def badge(look, name, letter):
    widget = label(name, letter, notr=True).min_size(25, 0)
    widget.font(font(family="Myriad Pro", bold=True)).style(look.badge)
    widget.align("Qt::AlignCenter").number("margin", 5)
    return widget.dynamic("fontPointSizeIncrement", number(2))


def header_title(look, name, text):
    widget = label(name, text).policy("Expanding", "Preferred").font(font(family="Myriad Pro"))
    if look.title:
        widget.style(look.title)
    widget.number("indent", 5)
    return widget.dynamic("fontPointSizeIncrement", number(4))


def activate_button(name):
    return Widget("QPushButton", name).policy("Fixed", "Fixed").min_size(200, 0).text("Activate")


def status_label(name):
    widget = label(name, "Status").font(font(family="Myriad Pro", bold=True))
    return widget.dynamic("fontPointSizeIncrement", number(4))


def heading(look, name, text):
    widget = label(name, text).font(font(family="Myriad Pro")).style(look.heading)
    widget.number("margin", 5).number("indent", 5)
    return widget.dynamic("fontPointSizeIncrement", number(3))


def side_column(layout_name, label_name, horizontal_policy):
    side = layout("QVBoxLayout", layout_name)
    side.add(spacer("verticalSpacer_2", "v", "Fixed", 20, 10))
    picture = label(label_name, "").policy(horizontal_policy, "Preferred")
    side.add(picture.min_size(100, 0).max_size(100).align("Qt::AlignHCenter", "Qt::AlignTop"))
    return side


def root_widget(look, kind, size):
    name = look.form_names.get(kind.replace("Custom", "").replace("Widget", ""),
                               f"{look.family}{kind}")
    root = Widget("QWidget", name).prop("geometry", rect(0, 0, *size))
    top = root.set_layout(layout("QGridLayout", "gridLayout", margins=(0, 0, 0, 0))).layout
    return name, root, top


# --- Control behaviour -----------------------------------------------------------

# column, box, title (name, text), monitor, value frame,
# rows (label, text, spin box, (minimum, maximum, value), default), what the monitor sets
AXES = [
    (0, "frame_26", ("label_68", "Aileron"), "zVMonitor_4", "frame_33",
     [("label_66", "Expo", "sbCustomExpo_Aileron", (0, 125, 0), 35),
      ("label_67", "Rate", "sbCustomRate_Aileron", (10, 125, 100), 75)], None),
    (2, "frame_36", ("label_105", "Elevator"), "zVMonitor_6", "frame_37",
     [("label_72", "Expo", "sbCustomExpo_Elevator", (0, 125, 0), 35),
      ("label_75", "Rate", "sbCustomRate_Elevator", (10, 125, 100), 75)], None),
    (4, "frame_25", ("label_37", "Rudder"), "zVMonitor_3", "frame_30",
     [("label_38", "Expo", "sbCustomExpo_Rudder", (0, 125, 0), 45),
      ("label_64", "Rate", "sbCustomRate_Rudder", (10, 125, 100), 80)], "curve"),
    (6, "frame_29", ("label_73", "Collective"), "zVMonitor_5", "frame_35",
     [("label_71", "Expo", "sbCustomExpo_Collective", (-50, 50, 0), 5)], "black"),
]

# role: the box's grid and the value frame's grid of each axis box
CONTROL_LAYOUTS = {
    "outer": "gridLayout_29", "box": "gridLayout_4", "side": "verticalLayout_6",
    "header": "gridLayout_8", "content": "gridLayout_10", "axes": "gridLayout_2",
    "frame_26": ("gridLayout_3", "gridLayout_32"), "frame_36": ("gridLayout_5", "gridLayout_40"),
    "frame_25": ("gridLayout_6", "gridLayout_31"), "frame_29": ("gridLayout_7", "gridLayout_35"),
}


def axis_box(look, names, spacers, column, name, title, monitor_name, values_name, rows, sets):
    box = Widget("QFrame", name).style(
        f"QFrame#{name}{{ \n\tbackground-color: rgb(192, 192, 192);\n}}"
        "\nQFrame { \n\tbackground-color: rgb(255, 255, 255);\n}")
    if look.shaped_styles:
        box.frame_shape("StyledPanel", "Raised")
    monitor_name = look.monitor_prefix + monitor_name[len("zVMonitor_"):]
    grid_name, values_grid_name = names[name]
    grid = box.set_layout(layout("QGridLayout", grid_name)).layout
    title_label = label(*title).font(font(bold=True)).style(look.axis_title)
    grid.add(title_label.number("margin", 5).number("indent", 5), 0, 0, 1, 3)
    grid.add(spacer(next(spacers), "h", "Expanding", 40, 20), 1, 0)
    curves = monitor(monitor_name, sets, fixed=monitor_name.endswith("Monitor_4"),
                     fixed_policy=True)
    grid.add(curves, 1, 1)
    grid.add(spacer(next(spacers), "h", "Expanding", 40, 20), 1, 2)
    values = Widget("QFrame", values_name)
    if len(rows) > 1:
        values.policy("Preferred", "Minimum")
    if look.value_panels:
        values.frame_shape("StyledPanel", "Raised")
    values_grid = values.set_layout(layout("QGridLayout", values_grid_name,
                                           margins=(5, 5, 5, 5))).layout
    for row, (label_name, text, box_name, limits, default) in enumerate(rows):
        values_grid.add(label(label_name, text).number("margin", 5), row, 0)
        values_grid.add(spin_box(box_name, *limits, default), row, 1)
    grid.add(values, 2, 0, 1, 3)
    if len(rows) == 1:
        grid.add(spacer(next(spacers), "v", "Expanding", 20, 40), 3, 0)
    return box


def control_behave_form(look):
    names = dict(CONTROL_LAYOUTS, **look.control_layouts)
    name, root, top = root_widget(look, "CustomControlBehaveWidget",
                                  look.sizes.get("ControlBehave", (1116, 453)))
    outer = styled_frame("frmCustomControlBehave", outer_style("frmCustomControlBehave"),
                         shadow="Plain")
    top.add(outer, 0, 0)
    column = outer.set_layout(layout("QGridLayout", names["outer"])).layout
    column.add(label("lblBack", BACK_LINK), 0, 0)
    box = styled_frame("frmCustomControlBehaveBox", box_style("frmCustomControlBehaveBox"))
    column.add(box, 1, 0)
    column.add(spacer("verticalSpacer", "v", "Expanding", 20, 40), 2, 0)

    box_grid = box.set_layout(layout("QGridLayout", names["box"])).layout
    header_name = "frmCustomControlBehaveHeader"
    header = Widget("QFrame", header_name).style(header_style(look, header_name))
    if look.shaped_styles:
        header.frame_shape("StyledPanel", "Raised")
    header_grid = header.set_layout(layout("QGridLayout", names["header"])).layout
    header_grid.add(badge(look, "label_80", "B"), 0, 0)
    header_grid.add(header_title(look, "label_81", "Parameter: Control Behavior"), 0, 1)
    header_grid.add(activate_button("btnCustomControlBehaveActivate"), 0, 2)
    header_grid.add(status_label("lblCustomControlBehaveStatus"), 0, 3)
    box_grid.add(header, 0, 0, 1, 2)
    box_grid.add(side_column(names["side"], "label_62", "Minimum"), 1, 0)

    content = styled_frame("frmCustomControlBehaveContent",
                           content_style("frmCustomControlBehaveContent"))
    content.policy("Expanding", "Preferred")
    box_grid.add(content, 1, 1)
    for index, (row, cell_column) in enumerate(look.box_spacers, start=3):
        box_grid.add(spacer(f"verticalSpacer_{index}", "v", "Expanding", 20, 0), row, cell_column)
    content_grid = content.set_layout(layout("QGridLayout", names["content"])).layout
    content_grid.add(heading(look, "label_83", "Control Behavior Settings"), 0, 0)
    axes = Widget("QFrame", "frame_20")
    content_grid.add(axes, 1, 0)
    axes_grid = axes.set_layout(layout("QGridLayout", names["axes"])).layout
    spacers = (f"spacer_{number}" for number in itertools.count(1))
    form = Form(name, root)
    for column_number, box_name, title, monitor_name, values_name, rows, sets in AXES:
        axes_grid.add(axis_box(look, names, spacers, column_number, box_name, title,
                               monitor_name, values_name, rows, sets), 0, column_number)
        if column_number < 6:
            axes_grid.add(spacer(f"horizontalSpacer_{column_number + 1}", "h", "Fixed", 20, 20),
                          0, column_number + 1)
        for _, _, box_name_, _, _ in rows:
            slot = "setExponentialRate1(int)" if "Expo" in box_name_ else "setLinearGain1(int)"
            form.connect(box_name_, "valueChanged(int)",
                         look.monitor_prefix + monitor_name[len("zVMonitor_"):], slot)
    axes_grid.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20), 0, 7)
    form.custom_widgets = [CustomWidget("ZVMonitor", "QFrame", "zvmonitor.h")]
    return form


# --- The frame of the ZizeZod and swashplate-mixer forms ------------------------------

def custom_frame(look, prefix, outer_layout, box_layout, side_layout, side_label, side_policy):
    outer = styled_frame(f"frm{prefix}", outer_style(f"frm{prefix}"), shadow="Plain")
    outer_grid = outer.set_layout(layout("QGridLayout", outer_layout)).layout
    panel = styled_frame if look.framed_panels else lambda name, sheet: Widget(
        "QFrame", name).style(sheet)
    box = panel(f"frm{prefix}Box", box_style(f"frm{prefix}Box"))
    box_grid = box.set_layout(layout("QGridLayout", box_layout)).layout
    header = panel(f"frm{prefix}Header", header_style(look, f"frm{prefix}Header"))
    content = panel(f"frm{prefix}Content", content_style(f"frm{prefix}Content"))
    side = side_column(side_layout, side_label, side_policy)
    return outer, outer_grid, box, box_grid, header, content, side


# --- ZizeZod -------------------------------------------------------------------------

DIRECTION_GROUP = "btnGrpZizeZodDirection"

# row, label, text, spin box, progress bar
REACTIONS = [
    (1, "label_138", "Reaction to cyclic input", "sbCustomZizeZodCyclic", "pbCustomZizeZodCyclic"),
    (2, "label_139", "Reaction to collective input", "sbCustomZizeZodCollective",
     "pbCustomZizeZodCollective"),
    (3, "label_140", "Asymmetry", "sbCustomZizeZodAsymmetry", "pbCustomZizeZodAsymmetry"),
]

# column, frame, its grid, radio button, text, value
DIRECTIONS = [
    (1, "frmCustomZizeZodDirectionNor", "gridLayout_2", "rbCustomZizeZodDirectionNor",
     "normal", 1),
    (2, "frmCustomZizeZodDirectionRev", "gridLayout_3", "rbCustomZizeZodDirectionRev",
     "reverse", -1),
]


def option_frame(frame_name, grid_name, button, group):
    option = Widget("QFrame", frame_name)
    grid = option.set_layout(layout("QGridLayout", grid_name, margins=(5, 0, 5, 0))).layout
    grid.add(button.group(group), 0, 0)
    return option


def row_label(name, text):
    return label(name, text).policy("Maximum", "Preferred").number("margin", 5)


def zizezod_form(look):
    name, root, top = root_widget(look, "CustomZizezodWidget", (806, 652))
    outer, outer_grid, box, box_grid, header, content, side = custom_frame(
        look, "CustomZizeZod", "gridLayout_29", "gridLayout_4", "verticalLayout_6", "label_62",
        "Minimum")
    top.add(outer, 0, 0)
    outer_grid.add(label("lblBack", BACK_LINK), 0, 0)
    outer_grid.add(box, 1, 0)
    box_grid.add(side, 1, 0)
    box_grid.add(header, 0, 0, 1, 2)
    header_widgets = [
        badge(look, "label_80", "F"),
        header_title(look, "label_81", "Parameter: Custom Tail - Torque Precompensation (ZizeZOD)"),
        activate_button("btnCustomZizeZodActivate"),
        status_label("lblCustomZizeZodStatus")]
    if look.zizezod_header:
        header_grid = header.set_layout(layout("QGridLayout", look.zizezod_header)).layout
        for column, widget in enumerate(header_widgets):
            header_grid.add(widget, 0, column)
    else:
        header_grid = header.set_layout(layout("QGridLayout", "gridLayout_49")).layout
        row = header_grid.add(layout("QHBoxLayout", "horizontalLayout_115"), 0, 0)
        for widget in header_widgets:
            row.add(widget)
    box_grid.add(content, 1, 1)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_10")).layout
    rows = Widget("QFrame", "frame_20")
    content_grid.add(rows, 1, 0)
    grid = rows.set_layout(layout("QGridLayout", "gridLayout_54",
                                  margins=(None, 0, None, None))).layout
    grid.add(row_label("label_112", "Direction"), 0, 0)
    grid.add(spacer("horizontalSpacer", "h", "Expanding", 428, 20), 0, 3)
    form = Form(name, root)
    for row_number, label_name, text, box_name, bar_name in REACTIONS:
        grid.add(row_label(label_name, text), row_number, 0)
        spin = Widget("QSpinBox", box_name)
        if box_name == "sbCustomZizeZodAsymmetry":
            spin.style("")
        grid.add(spin, row_number, 1)
        bar = Widget("QProgressBar", bar_name).policy("Minimum", "Fixed")
        grid.add(bar.flag("textVisible", False), row_number, 2)
        form.connect(box_name, "valueChanged(int)", bar_name, "setValue(int)")
    for column, frame_name, grid_name, button_name, text, value in DIRECTIONS:
        button = Widget("QRadioButton", button_name).min_size(100, 0).text(text)
        button.dynamic("value", number(value))
        grid.add(option_frame(frame_name, grid_name, button, DIRECTION_GROUP), 0, column)
    content_grid.add(heading(look, "label_83", "ZizeZod Settings"), 0, 0)
    outer_grid.add(spacer("verticalSpacer", "v", "Expanding", 20, 40), 2, 0)
    return form


# --- Swashplate mixer ----------------------------------------------------------------

MIXING_GROUP = "btnGrpMixingType"
SWASHPLATE = "zvCustomSwashplateMixerSwashplate"
HELP = ("<html><div>Choosing a preset and using the phase angle adjuster will automatically "
        "fill out the custom swash mix setup below by one mouse click. Please note the system "
        "will not be able to detect the selected preset from the actual values if you come "
        "back here later!</div></html>")
PRESETS = ["mCCPM", "90°", "120°", "140°", "135/140°(1:1)"]

# servo, label, colour, row
SERVOS = [(2, "label_79", "rgb(0, 170, 0)", 3), (1, "label_44", "rgb(255, 0, 0)", 2),
          (3, "label_82", "rgb(0, 0, 170)", 4)]


COLUMN_TITLES = {"label_56": "Angle", "label_61": "Ratio"}
# The order in which the expert grid creates its cells: labels by name, spin boxes as
# servo and kind.
SERVO_ORDER = ["label_79", "label_56", "2Angle", "label_44", "label_61", "2Ratio", "label_15",
               "1Angle", "1Ratio", "label_82", "3Angle", "3Ratio"]


def servo_label(name, number_, colour):
    widget = label(name, f"Servo {number_}").style(f"color: {colour};")
    return widget.number("margin", 5).policy("Maximum", "Preferred")


def suffix(look, text):
    return string(text, notr=look.fixed("SwashMix", "suffix"))


def angle_box(look, servo):
    box = Widget("QSpinBox", f"sbCustomSwashplateMixerServo{servo}Angle")
    if servo == 1:
        box.min_size(50, 0)
    box.prop("suffix", suffix(look, " °")).number("maximum", 359)
    if servo != 1:
        box.number("value", 0)
    return box


def ratio_box(look, servo):
    box = Widget("QDoubleSpinBox", f"sbCustomSwashplateMixerServo{servo}Ratio")
    box.prop("suffix", suffix(look, " %")).number("decimals", 1)
    if servo == 1:
        box.prop("minimum", double(1.0))
    return box.prop("maximum", double(150.0)).prop("value", double(100.0))


def expert_bar(look, content_grid):
    fill = f"{look.expert_text}\n{look.expert_band}" if look.expert_text else look.expert_band
    bar = Widget("QFrame", "frame").style(f".QFrame{{\n{fill}\n{RADIUS}\n}}")
    content_grid.add(bar, 3, 0)
    bar_grid = bar.set_layout(layout("QGridLayout", "gridLayout_2", margins=(5, 5, 5, 5))).layout
    check = Widget("QCheckBox", "chkExpertSetting").font(font(family="Myriad Pro"))
    if look.title:
        check.style(look.title)
    check.text("Expert Settings")
    bar_grid.add(check.dynamic("fontPointSizeIncrement", number(3)), 0, 0)


def swash_mix_form(look):
    name, root, top = root_widget(look, "CustomSwashMixWidget", (824, 649))
    outer, outer_grid, box, box_grid, header, content, side = custom_frame(
        look, "CustomSwashplateMixer", "gridLayout_26", "gridLayout_50", "verticalLayout_5",
        "label_74", "Fixed")
    top.add(outer, 0, 0)
    outer_grid.add(box, 1, 0)
    box_grid.add(side, 1, 0)
    content.policy("Expanding", "Preferred")
    box_grid.add(content, 1, 1)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_53")).layout
    content_grid.add(heading(look, "label_75", "Basic Settings"), 0, 0)

    if look.expert_bar_first:
        expert_bar(look, content_grid)
    expert = Widget("QFrame", "frmExpertSettings").flag("enabled", False)
    content_grid.add(expert, 5, 0)
    grid = expert.set_layout(layout("QGridLayout", "gridLayout_52",
                                    margins=(None, 0, None, None))).layout
    form = Form(name, root)
    labels = {name: (servo, colour, row) for servo, name, colour, row in SERVOS}
    for item in SERVO_ORDER:
        if item in labels:
            servo, colour, row = labels[item]
            grid.add(servo_label(item, servo, colour), row, 0)
        elif item == "label_15":
            grid.add(row_label("label_15", "Mixing Type"), 0, 0)
        elif item.startswith("label_"):
            grid.add(label(item, COLUMN_TITLES[item]).number("margin", 5), 1,
                     1 if item == "label_56" else 2)
        else:
            servo, kind = int(item[0]), item[1:]
            grid.add(angle_box(look, servo) if kind == "Angle" else ratio_box(look, servo), servo + 1,
                     1 if kind == "Angle" else 2)
    grid.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20), 0, 3)
    for column, kind, grid_name, text, value in [
            (1, "ECCPM", "gridLayout_5", look.text("SwashMix", "ECCPM", "ECCPM"), 7),
            (2, "Mechanic", "gridLayout_6", look.text("SwashMix", "Mechanic", "Mechanic"), 4)]:
        button = Widget("QRadioButton", f"rbCustomSwashplateMixerMixingtype{kind}")
        button.text(text, notr=look.fixed("SwashMix", kind))
        if kind == "Mechanic":
            button.style("")
        button.dynamic("value", number(value))
        grid.add(option_frame(f"frmCustomSwashplateMixerMixingtype{kind}", grid_name, button,
                              MIXING_GROUP), 0, column)

    if not look.expert_bar_first:
        expert_bar(look, content_grid)

    picture_frame = Widget("QFrame", "frame_21")
    content_grid.add(picture_frame, 2, 0)
    picture_grid = picture_frame.set_layout(layout("QGridLayout", "gridLayout_4")).layout
    top = look.preset_row
    picture_grid.add(spacer("horizontalSpacer_2", "h", "Expanding", 40, 20), top, 2)
    picture = Widget("ZVSwashplate", SWASHPLATE).policy("Preferred", "Preferred")
    picture.min_size(200, 200).number("minimum", 0).number("maximum", 359)
    picture_grid.add(picture.dynamic("useGlobalRotation", Value("bool", "false")), top, 1, 2, 1)
    picture_grid.add(spacer("verticalSpacer_3", "v", "Preferred", 20, 40), top + 1, 0)
    presets = Widget("QFrame", "frame_2")
    picture_grid.add(presets, top, 0)
    presets_grid = presets.set_layout(layout("QGridLayout", "gridLayout_3",
                                             margins=(0, 0, 0, 0))).layout
    presets_grid.add(row_label("label_18", "Preset"), 0, 0)
    combo = Widget("QComboBox", "cmbCustomSwashplateMixerPreset").min_size(150, 0)
    combo.number("currentIndex", 0).add_items(*look.text("SwashMix", "presets", PRESETS),
                                              notr=True)
    presets_grid.add(combo, 0, 1)
    presets_grid.add(row_label("label_70", "Phase angle"), 1, 0)
    phase = Widget("QSpinBox", "sbCustomSwashplateMixerPhaseAngle").prop("suffix",
                                                                         suffix(look, " °"))
    presets_grid.add(phase.number("minimum", 0).number("maximum", 359), 1, 1)
    help_text = label("label", HELP).flag("wordWrap", True).number("indent", 14)
    content_grid.add(help_text, 1, 0)

    box_grid.add(header, 0, 0, 1, 2)
    header_grid = header.set_layout(layout("QGridLayout", "gridLayout_7")).layout
    header_grid.add(badge(look, "label_72", "H").policy("Fixed", "Fixed"), 0, 0)
    header_grid.add(header_title(look, "label_73", "Setup: Custom Swashplate Mixer"), 0, 1)
    header_grid.add(activate_button("btnCustomSwashplateMixerActivate"), 0, 2)
    header_grid.add(status_label("lblCustomSwashplateMixerStatus"), 0, 3)
    outer_grid.add(label("lblBack", BACK_LINK), 0, 0)
    outer_grid.add(spacer("verticalSpacer", "v", "Expanding", 20, 40), 2, 0)

    angles = [(f"sbCustomSwashplateMixerServo{servo}Angle", "valueChanged(int)",
               f"setAngle{servo}(int)") for servo in (1, 2, 3)]
    ratios = [(f"sbCustomSwashplateMixerServo{servo}Ratio", "valueChanged(double)",
               f"setRatio{servo}Percent(double)") for servo in (1, 2, 3)]
    servo_links = (list(itertools.chain(*zip(angles, ratios))) if look.servo_links_by_servo
                   else angles + ratios)
    for sender, signal, slot in servo_links:
        form.connect(sender, signal, SWASHPLATE, slot)
    form.connect("chkExpertSetting", "toggled(bool)", "frmExpertSettings", "setEnabled(bool)")
    form.connect("sbCustomSwashplateMixerPhaseAngle", "valueChanged(int)", SWASHPLATE,
                 "setValue(int)")
    form.custom_widgets = [CustomWidget("ZVSwashplate", "QAbstractSlider", "zvswashplate.h")]
    return form


def forms(look):
    return [control_behave_form(look), zizezod_form(look), swash_mix_form(look)]


def main(look, script):
    """A family's generator script: writes the three forms in the look into the folder
    named on the command line."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {script} FOLDER")
    for form in forms(look):
        form.write(os.path.join(sys.argv[1], form.cls + ".ui"))
