"""The forms of the FBL 5.0 main view and its sub-pages, which both families show alike.

One table per form kind: rates and expo and torque precompensation of one parameter bank,
the swashplate mixer, quick trim and the main view's frame with its status line. The tables
give the forms as the first family drew them; a family's Look names what its forms change
(pictures, style sheets and texts by object name), and apply() checks that every change
finds its object.
"""

import itertools

from formgen import (CustomWidget, Form, Widget, boolean, enum, flags, font, number, rect, string)
from blocks import label, layout, spacer
from pagewidgets import box_style, color, content_style, double, monitor, spin_box, styled_frame
from pictures import LED_OFF, LOGO, MID, WARNING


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


# --- Control style --------------------------------------------------------------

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


def control_style_form(name):
    root, box_grid, content = page(name, (1122, 685), "CustomControlBehave",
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
    form = Form(name, root)
    form.custom_widgets = [CustomWidget("ZVMonitor", "QWidget", "zvmonitor.h")]
    return form


# --- Torque precompensation -----------------------------------------------------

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


def zizezod_form(name):
    root, _, content = page(name, (645, 300), "CustomZizeZod", "gridLayout_5",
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
    return Form(name, root)


# --- Pieces of the swashplate-mixer, quick-trim and main forms ------------------

WHITE_FADE_STYLE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                    "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\n"
                    "border-radius: 10px;")
QUICK_TRIM_BUTTONS = ("\n\n.QPushButton\n{\nselection-color: rgb(255, 0, 127);\n"
                      "background-color: rgb(255, 170, 0);\nborder-radius: 10px;\n"
                      "border-width: 2px;\nborder-color: rgb(157, 157, 157);\n"
                      "border-style: outset;\n}")
RIGHT_ALIGNED = ("Qt::AlignRight", "Qt::AlignTrailing", "Qt::AlignVCenter")


def grid(cls, name, margins=None, spacing=None):
    """A layout whose margins come before its spacing, as these forms were first drawn."""
    item = layout(cls, name, margins=margins)
    if spacing is not None:
        item.prop("spacing", number(spacing))
    return item


def titled_band(name, layout_name, title_name, title, spacer_name, align=None):
    """A grey title band: a bold title with a spacer after it."""
    band = styled_frame(name, SECTION_STYLE)
    row = band.set_layout(layout("QHBoxLayout", layout_name)).layout
    heading = row.add(label(title_name).font(font(bold=True)).text(title))
    if align:
        heading.align(*align)
    row.add(spacer(spacer_name, "h", "Expanding", 40, 20))
    return band


def side_column(layout_name, spacer_name, spacer_type, spacer_height, picture_name):
    column = layout("QVBoxLayout", layout_name)
    column.add(spacer(spacer_name, "v", spacer_type, 20, spacer_height))
    picture = label(picture_name, "").min_size(100, 0).max_size(100)
    column.add(picture.align("Qt::AlignHCenter", "Qt::AlignTop"))
    return column


def bar(name, minimum, maximum):
    progress = Widget("QProgressBar", name).number("minimum", minimum)
    return progress.number("maximum", maximum).number("value", 0).flag("textVisible", False)


# --- Swashplate mixer -----------------------------------------------------------

BADGE_STYLE = ("background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\n"
               "border-radius: 10px;")

# row, caption label, caption, its colour, angle spin box, ratio spin box, smallest ratio
SERVOS = [
    (2, "label_44", "Servo CH1", "color: rgb(255, 0, 0);", "sbCustomSwashplateMixerServo1Angle",
     "sbCustomSwashplateMixerServo1Ratio", 1),
    (3, "label_79", "Servo CH2", "color: rgb(0, 170, 0);", "sbCustomSwashplateMixerServo2Angle",
     "sbCustomSwashplateMixerServo2Ratio", 0),
    (4, "label_82", "Servo CH3", "color: rgb(0, 0, 170);", "sbCustomSwashplateMixerServo3Angle",
     "sbCustomSwashplateMixerServo3Ratio", 0),
    (5, "label_83", "Servo CH7", "", "sbCustomSwashplateMixerServo4Angle",
     "sbCustomSwashplateMixerServo4Ratio", 0),
]
SWASHPLATE = "zvCustomSwashplateMixerSwashplate"


def servo_geometry():
    geometry = plain_frame("frame")
    rows = geometry.set_layout(layout("QGridLayout", "gridLayout_2")).layout
    rows.add(titled_band("frame_4", "horizontalLayout_4", "label_2", "Swash geometry",
                         "horizontalSpacer_4"), 0, 0, 1, 4)
    rows.add(label("label_56", "Angle"), 1, 1)
    rows.add(label("label_61", "Ratio"), 1, 2)
    for row, caption_name, caption, colour, angle_name, ratio_name, smallest in SERVOS:
        caption_label = label(caption_name).style(colour).text(caption).number("margin", 5)
        rows.add(caption_label, row, 0)
        angle = Widget("QSpinBox", angle_name)
        if row == 2:
            angle.min_size(50, 0)
        angle.prop("suffix", string(" °")).number("minimum", 0).number("maximum", 359)
        rows.add(angle, row, 1)
        ratio = Widget("QDoubleSpinBox", ratio_name).prop("suffix", string(" %"))
        ratio.number("decimals", 1).prop("minimum", double(smallest))
        ratio.prop("maximum", double(150)).prop("value", double(100))
        rows.add(ratio, row, 2)
    rows.add(Widget("QFrame", "frame_8"), 6, 0, 1, 3)
    return geometry


def plain_frame(name):
    return Widget("QFrame", name).frame_shape("StyledPanel", "Raised")


def swashplate_mixer_form(name):
    root = Widget("QWidget", name).prop("geometry", rect(0, 0, 822, 614))
    root.prop("windowTitle", string("Form"))
    top = root.set_layout(layout("QVBoxLayout", "verticalLayout")).layout
    top.add(label("lblBack", BACK_LINK))
    box = top.add(styled_frame("frmCustomSwashplateMixerBox",
                               box_style("frmCustomSwashplateMixerBox")))
    top.add(spacer("verticalSpacer", "v", "Expanding", 20, 40))

    box_grid = box.set_layout(layout("QGridLayout", "gridLayout_50")).layout
    header = styled_frame("frmCustomSwashplateMixerHeader", HEADER_STYLE)
    header_grid = header.set_layout(layout("QGridLayout", "gridLayout_7")).layout
    badge = label("label_72").min_size(25, 0).font(font(family="Myriad Pro", bold=True))
    badge.style(BADGE_STYLE).text("G", notr=True).align("Qt::AlignCenter").number("margin", 5)
    header_grid.add(badge.dynamic("fontPointSizeIncrement", number(2)), 0, 0)
    title = label("label_73").policy("Expanding", "Preferred").font(font(family="Myriad Pro"))
    title.text("Swashplate Mixer").number("indent", 5)
    header_grid.add(title.dynamic("fontPointSizeIncrement", number(4)), 0, 1)
    box_grid.add(header, 0, 0, 1, 2)
    box_grid.add(side_column("verticalLayout_5", "verticalSpacer_5", "Expanding", 40,
                             "label_74"), 1, 0)

    content = styled_frame("frmCustomSwashplateMixerContent",
                           content_style("frmCustomSwashplateMixerContent"))
    box_grid.add(content, 1, 1)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_3")).layout
    parts = content_grid.add(Widget("QFrame", "frame_21"), 0, 0)
    parts_grid = parts.set_layout(grid("QGridLayout", "gridLayout_4", margins=(0, 0, 0, 0),
                                       spacing=0)).layout

    left = parts_grid.add(Widget("QFrame", "frame_2"), 1, 0)
    left_column = left.set_layout(layout("QVBoxLayout", "verticalLayout_2")).layout
    left_column.add(spacer("verticalSpacer_2", "v", "Expanding", 20, 40))

    picture = Widget("ZVSwashplate", SWASHPLATE).min_size(200, 200)
    picture.number("minimum", 0).number("maximum", 359)
    picture.prop("type", enum("ZVSwashplate::FourPoint"))
    parts_grid.add(picture.dynamic("useGlobalRotation", boolean(True)), 1, 1, 3, 1)

    mixing = parts_grid.add(Widget("QFrame", "frmExpertSettings"), 1, 2)
    mixing_grid = mixing.set_layout(layout("QGridLayout", "gridLayout")).layout
    mixing_grid.add(titled_band("frame_5", "horizontalLayout_5", "label", "Swash mixing",
                                "horizontalSpacer_5"), 0, 0, 1, 2)
    options = mixing_grid.add(plain_frame("frame_7"), 2, 0)
    option_row = options.set_layout(layout("QHBoxLayout", "horizontalLayout_7")).layout
    option_row.add(label("label_15", "eCCPM").number("margin", 5))
    on = Widget("QRadioButton", "rb_eCCPMOn").text("On").dynamic("value", number(1))
    option_row.add(on.group("btnGrpMixingType"))
    off = Widget("QRadioButton", "rb_eCCPMOff").style("").text("Off")
    option_row.add(off.dynamic("value", number(0)).group("btnGrpMixingType"))
    mixing_grid.add(spacer("horizontalSpacer_7", "h", "Expanding", 40, 20), 2, 1)

    parts_grid.add(servo_geometry(), 2, 2)

    rotation = parts_grid.add(plain_frame("frame_3"), 3, 2)
    rotation_grid = rotation.set_layout(layout("QGridLayout", "gridLayout_8")).layout
    rotation_grid.add(titled_band("frame_6", "horizontalLayout_6", "label_70",
                                  "Virtual swash rotation", "horizontalSpacer_6",
                                  align=("Qt::AlignLeading", "Qt::AlignLeft",
                                         "Qt::AlignVCenter")), 0, 0, 1, 2)
    phase_frame = rotation_grid.add(plain_frame("frame_9"), 2, 0)
    phase_row = phase_frame.set_layout(layout("QHBoxLayout", "horizontalLayout_9")).layout
    phase = Widget("QSpinBox", "sb_swashPhaseAngle").prop("suffix", string(" °"))
    phase_row.add(phase.number("minimum", 0).number("maximum", 359))
    rotation_grid.add(spacer("horizontalSpacer_9", "h", "Expanding", 40, 20), 2, 1)

    form = Form(name, root)
    form.custom_widgets = [CustomWidget("ZVSwashplate", "QAbstractSlider", "zvswashplate.h")]
    for servo, (_, _, _, _, angle_name, _, _) in enumerate(SERVOS, 1):
        form.connect(angle_name, "valueChanged(int)", SWASHPLATE, f"setAngle{servo}(int)")
    for servo, (_, _, _, _, _, ratio_name, _) in enumerate(SERVOS, 1):
        form.connect(ratio_name, "valueChanged(double)", SWASHPLATE,
                     f"setRatio{servo}Percent(double)")
    form.connect("sb_swashPhaseAngle", "valueChanged(int)", SWASHPLATE, "setValue(int)")
    return form


# --- Quick trim -----------------------------------------------------------------

# row, caption label, caption, spin box, the progress bar that mirrors it
SERVO_TRIMS = [
    (0, "label_138", "Aileron", "sb_aileronTrim", "pbCustomZizeZodCyclic"),
    (1, "label_139", "Elevator", "sb_elevatorTrim", "pbCustomZizeZodCollective"),
    (2, "label_140", "Rudder", "sb_rudderTrim", "pbCustomZizeZodAsymmetry"),
    (3, "label_141", "Collective", "sb_collectiveTrim", "pbCustomZizeZodAsymmetry_2"),
]
# row, caption label, caption, spin box, progress bar
HORIZON_TRIMS = [
    (0, "label_142", "Roll axis", "dsb_rollTrim", "pb_rollAxisChanged"),
    (1, "label_143", "Pitch axis", "dsb_pitchTrim", "pb_pitchAxisChanged"),
]


def quick_trim_form(name):
    root = Widget("QWidget", name).prop("geometry", rect(0, 0, 649, 393))
    root.prop("windowTitle", string("Form"))
    top = root.set_layout(grid("QGridLayout", "gridLayout", margins=(0, 0, 0, 0),
                               spacing=0)).layout
    outer = top.add(styled_frame("frmQuickTrim", "", shadow="Plain"), 0, 0)
    column = outer.set_layout(layout("QGridLayout", "gridLayout_29")).layout
    column.add(label("lbl_back", BACK_LINK), 0, 0)
    box = column.add(styled_frame("frmQuickTrimBox",
                                  box_style("frmQuickTrimBox") + QUICK_TRIM_BUTTONS), 1, 0)
    column.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20), 1, 1)
    column.add(spacer("verticalSpacer", "v", "Expanding", 623, 333), 2, 0)

    box_grid = box.set_layout(layout("QGridLayout", "gridLayout_4")).layout
    header = styled_frame("frmQuickTrimHeader", HEADER_STYLE.rstrip("\n"))
    header_grid = header.set_layout(layout("QGridLayout", "gridLayout_5")).layout
    header_grid.add(label("label_2", "").picture(LOGO), 0, 0)
    title = label("lbl_torquePrecompensation").policy("Expanding", "Preferred")
    title.font(font(family="Myriad Pro", point_size=10, bold=True)).text("Quick trim")
    header_grid.add(title.number("indent", 5).dynamic("fontPointSizeIncrement", number(4)),
                    0, 1)
    box_grid.add(header, 0, 0, 1, 2)
    box_grid.add(side_column("verticalLayout_6", "verticalSpacer_6", "Fixed", 13, "label_62"),
                 1, 0)
    content = styled_frame("frmQuickTrimContent",
                           content_style("frmQuickTrimContent").rstrip("\n"))
    box_grid.add(content, 1, 1)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_10")).layout

    content_grid.add(section("label_83", "Servos"), 0, 0)
    servos = content_grid.add(Widget("QFrame", "frame_20").frame_shape("NoFrame", None), 1, 0)
    servo_grid = servos.set_layout(layout("QGridLayout", "gridLayout_2")).layout
    for row, caption_name, caption, box_name, bar_name in SERVO_TRIMS:
        servo_grid.add(label(caption_name, caption).number("margin", 5), row, 0)
        trim = Widget("QSpinBox", box_name).min_size(66, 0).align(*RIGHT_ALIGNED)
        servo_grid.add(trim.number("minimum", -400).number("maximum", 400), row, 1)
        servo_grid.add(bar(bar_name, -400, 400), row, 2)
    servo_grid.add(spacer("horizontalSpacer_2", "h", "Expanding", 428, 20), 3, 4)

    content_grid.add(section("label", "Artificial horizon"), 2, 0)
    horizon = content_grid.add(plain_frame("frame"), 3, 0)
    horizon_grid = horizon.set_layout(layout("QGridLayout", "gridLayout_3")).layout
    for row, caption_name, caption, box_name, bar_name in HORIZON_TRIMS:
        horizon_grid.add(label(caption_name, caption).number("margin", 5), row, 0)
        trim = Widget("QDoubleSpinBox", box_name).align(*RIGHT_ALIGNED)
        trim.prop("prefix", string("")).prop("suffix", string("°")).number("decimals", 2)
        trim.prop("minimum", double(-100)).prop("maximum", double(100))
        horizon_grid.add(trim.prop("singleStep", double(0.5)), row, 1)
        horizon_grid.add(bar(bar_name, -100, 100), row, 2)
    horizon_grid.add(spacer("horizontalSpacer_3", "h", "Expanding", 40, 20), 1, 3)

    form = Form(name, root)
    for _, _, _, box_name, bar_name in SERVO_TRIMS:
        form.connect(box_name, "valueChanged(int)", bar_name, "setValue(int)")
    return form


# --- Main view ------------------------------------------------------------------

UPDATE_NOTICE = "We strongly recommend updating this device to the latest firmware."


def update_notice():
    notice = styled_frame("frmUpdateNoticeBox", box_style("frmUpdateNoticeBox"))
    notice_grid = notice.set_layout(layout("QGridLayout", "gridLayout_32")).layout
    heading = label("lblUpdateInformation").font(font(family="Myriad Pro"))
    heading.style(WHITE_FADE_STYLE).text("Update Notice").number("margin", 5)
    heading.number("indent", 5).dynamic("fontPointSizeIncrement", number(3))
    notice_grid.add(heading, 0, 0, 1, 2)
    column = layout("QVBoxLayout", "verticalLayout_4")
    column.add(spacer("verticalSpacer_4", "v", "Fixed", 20, 10))
    picture = label("label_20").policy("Fixed", "Preferred").min_size(100, 0).max_size(100)
    picture.text("").picture(MID + "update.png").align("Qt::AlignHCenter", "Qt::AlignTop")
    column.add(picture)
    notice_grid.add(column, 1, 0)
    content = Widget("QFrame", "frmUpdateNoticeContent").policy("Expanding", "Preferred")
    content.style(content_style("frmUpdateNoticeContent")).frame_shape("StyledPanel")
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_35")).layout
    content_grid.add(section("lblFirmwareUpdateAvailable", "Firmware Update Available"), 0, 0)
    text = label("lblUpdateNoticeText", UPDATE_NOTICE).prop("textFormat", enum("Qt::RichText"))
    text.align("Qt::AlignLeading", "Qt::AlignLeft", "Qt::AlignTop").flag("wordWrap", True)
    text.number("margin", 5).prop("textInteractionFlags",
                                  flags("Qt::LinksAccessibleByKeyboard",
                                        "Qt::LinksAccessibleByMouse"))
    content_grid.add(text, 1, 0)
    notice_grid.add(content, 1, 1)
    return notice


def status_label(name, text, bold=False):
    return label(name).font(font(point_size=10, bold=True if bold else None)).text(text)


def status_line():
    line = plain_frame("frame")
    row = line.set_layout(layout("QHBoxLayout", "horizontalLayout", spacing=0,
                                 margins=(0, 0, 0, 0))).layout
    row.add(status_label("lbl_systemStatus", "Status", bold=True))
    row.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20))
    row.add(status_label("lbl_gyroGainText", "Gyro: "))
    row.add(status_label("lbl_gyroGain", ""))
    row.add(label("lbl_gyroGainIcn", "").picture(LED_OFF))
    row.add(spacer("horizontalSpacer_2", "h", "Expanding", 40, 20))
    row.add(status_label("lbl_attitudeGainText", "Attitude Control: "))
    row.add(status_label("lbl_attitudeGain", ""))
    row.add(label("lbl_attitudeGainIcn", "").picture(LED_OFF))
    return line


def main_form(name):
    root = Widget("QWidget", name).prop("geometry", rect(0, 0, 1014, 735))
    root.prop("windowTitle", string("", notr=True))
    top = root.set_layout(layout("QGridLayout", "gridLayout_9", margins=(0, 0, 0, 0))).layout
    top.add(update_notice(), 1, 0)

    display = Widget("QScrollArea", "display").frame_shape("NoFrame", None)
    display.flag("widgetResizable", True)
    placeholder = Widget("QWidget", "scrollAreaWidgetContents")
    display.pages.append(placeholder.prop("geometry", rect(0, 0, 1014, 566)))
    top.add(display, 2, 0)

    bottom = styled_frame("frmSaveChangesAutomaticallyHeader",
                          HEADER_STYLE.replace("255, 255, 255", "192, 192, 192").rstrip("\n"))
    bottom_grid = bottom.set_layout(layout("QGridLayout", "gridLayout_23")).layout
    bottom_grid.add(status_line(), 0, 0)
    bottom_grid.add(spacer("horizontalSpacer_3", "h", "Expanding", 40, 20), 0, 1)
    icon = label("lbl_unsavedChangesIcn").max_size(24, 20).text("").picture(WARNING)
    bottom_grid.add(icon.flag("scaledContents", True), 0, 2)
    bottom_grid.add(status_label("lbl_unsavedChangesText", "Unsaved changes", bold=True), 0, 3)
    top.add(bottom, 3, 0)
    return Form(name, root)


# --- The families ---------------------------------------------------------------

# form kind (the name after the family's prefix), builder
KINDS = [
    ("FBLv50ControlStyleWidget", control_style_form),
    ("FBLv50ZizezodWidget", zizezod_form),
    ("FBLv50CustomSwashplateMixerWidget", swashplate_mixer_form),
    ("FBLv50QuickTrimWidget", quick_trim_form),
    ("FBLv50MainWidget", main_form),
]

FIRST_PICTURES = ":/TYPlus/"
# Properties of QWidget that come before the style sheet in a form.
BEFORE_STYLE = {"geometry", "sizePolicy", "minimumSize", "maximumSize", "font", "cursor",
                "toolTip", "autoFillBackground"}


class Look:
    """What a family's forms change on the tables: the picture folder that replaces the first
    family's, and per form kind the style sheets and texts of named objects."""

    def __init__(self, prefix, pictures=FIRST_PICTURES, styles=None, texts=None):
        self.prefix = prefix
        self.pictures = pictures
        self.styles = styles or {}
        self.texts = texts or {}


def _set(node, name, value):
    for index, (prop, _, stdset) in enumerate(node.props):
        if prop == name:
            node.props[index] = (prop, value, stdset)
            return
    at = next((index for index, (prop, _, _) in enumerate(node.props)
               if prop not in BEFORE_STYLE), len(node.props))
    node.props.insert(at, (name, value, True))


def _values(value):
    yield value
    for child in value.children:
        yield from _values(child)


def apply(form, kind, look):
    nodes = {node.name: node for node in form.root.walk() if isinstance(node, Widget)}
    for node in nodes.values():
        for _, value, _ in node.props:
            for part in _values(value):
                if part.tag == "pixmap" and part.text.startswith(FIRST_PICTURES):
                    part.text = look.pictures + part.text[len(FIRST_PICTURES):]
    for changes, prop, notr in ((look.styles, "styleSheet", True), (look.texts, "text", False)):
        for name, text in changes.get(kind, {}).items():
            if name not in nodes:
                raise SystemExit(f"{form.cls} has no {name}")
            _set(nodes[name], prop, string(text, notr=notr))
    return form


def forms(look):
    """The five forms in the family's look."""
    return [apply(build(look.prefix + kind), kind, look) for kind, build in KINDS]
