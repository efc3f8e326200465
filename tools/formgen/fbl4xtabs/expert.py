"""Expert Settings tab: governor tuning, AttitudeControl options and (FBL 4.1) the dials."""

from blocks import label, layout, spacer
from easysetup import MID, bold, box_frame, section_title, side_column, tab_header, white_panel
from formgen import Widget, enum, string

TIP_FEED_FORWARD_PITCH = ("Directly increases throttle depending\non collective pitch input.This "
                          "helps the\ninternal RPM Governor to maintain RPM\nmore easily. When "
                          "too high the motor\naccelerates too much when pitch input\nchanges.\n")
TIP_FEED_FORWARD_CYCLIC = ("Directly increases throttle depending\non cyclic stick input.This "
                           "helps the\ninternal RPM Governor to maintain RPM\nmore easily. When "
                           "too high the motor\naccelerates too much when cyclic input\nchanges.")
TIP_GAIN = ('<div style="white-space: nowrap;">Increase to get tighter RPM control when motor '
            'load changes.<br />\nDecrease when RPM audibly osszilates.</div')
TIP_LEVEL = ("<html><div>When performing the <b>Bail out rescue</b> maneuver while the helicopter "
             "is inverted, it will be leveled firstly and then only turned over roll axis. With "
             "this method the loss of altitude is very low when heli is turned back into hovering "
             "position.</html>")
TIP_NO_STICK = ("<html>When AttitudeControl is enabled cyclic stick\ninput has no effect.<br />\n"
                "<br />\n <b>CAUTION:</b> Use at your own risk!</html>")
TIP_PITCH_LOCK = ("<html><div>When AttitudeControl <b>with pitch input</b> is used you can "
                  "activate a locking mechanism for thrust stick here. With this you must move "
                  "the thrust stick above (or below) center position to regain control in "
                  "contrary pitch direction. This minimizes the risk of giving wrong collective "
                  "pitch by accident when disabling AttitudeControl.</html>")
TIP_TILT = ('<html><div style="white-space: nowrap;">When <b>Flight trainer mode</b> is enabled '
            'the helicopter can not<br />be tilted further than the given angle by cyclic stick '
            'input.</div></html>')

# spin box, progress bar, label, grid row
GAINS = {
    "thrust": ("sbCustomFFThrust", "pbCustomFFThrust", "label_138", 0),
    "cyclic": ("sbCustomFFCyclic", "pbCustomFFCyclic", "label_139", 1),
    "gain": ("sbCustomPGain", "pbCustomPGain", "label_15", 2),
}
GAIN_CAPTIONS = {
    "label_138": ("Collective pitch feed forward", TIP_FEED_FORWARD_PITCH),
    "label_139": ("Cyclic pitch feed forward", TIP_FEED_FORWARD_CYCLIC),
    "label_15": ("Gain", TIP_GAIN),
}

# The order in which set-up creates the Governor section's items.
GOVERNOR_ORDER_41 = ["spacer", "sbCustomFFCyclic", "pbCustomFFCyclic", "label_138",
                     "sbCustomFFThrust", "pbCustomFFThrust", "label_139", "label_15",
                     "sbCustomPGain", "pbCustomPGain"]
GOVERNOR_ORDER_42 = ["label_138", "label_139", "sbCustomFFThrust", "pbCustomFFThrust",
                     "pbCustomFFCyclic", "label_15", "sbCustomFFCyclic", "spacer",
                     "sbCustomPGain", "pbCustomPGain", "cb_noSoftstart"]
RAISED_42 = ["sbCustomFFCyclic", "pbCustomFFCyclic", "label_138", "sbCustomFFThrust",
             "pbCustomFFThrust", "label_139", "label_15", "sbCustomPGain", "pbCustomPGain",
             "cb_noSoftstart"]

# Dial panels: what differs between them, field by field.
DIAL_FIELDS = ("frame", "shape", "layout", "title", "caption", "dial_frame", "dial_frame_layout",
               "dial_column", "value_column", "dial", "range", "value_label", "value_edit",
               "parameter_label", "parameter", "default_frame", "default_layout", "lead",
               "default_caption", "default_label", "default_text", "button_frame",
               "button_layout", "button", "trail")
DIALS = [dict(zip(DIAL_FIELDS, panel)) for panel in [
    ("dial1_frame", "NoFrame", "verticalLayout_11", "label_10", "Dial 1", "frame_25",
     "horizontalLayout_111", "verticalLayout_16", "verticalLayout_5", "tyDial_1", 60, "label_141",
     "tb_tyDialValue1", "label_142", "cb_tyDialParameter1", "frame_15", "horizontalLayout_85", 40,
     "label_41", "lb_defaultValue_dial1", " 1234", "frame_29", "horizontalLayout_121",
     "pb_storeineep_dial1", 214),
    ("dial2_frame", "NoFrame", "verticalLayout_12", "label_18", "Dial 2", "frame_16",
     "horizontalLayout_86", "verticalLayout_14", "verticalLayout_6", "tyDial_2", 50, "label_71",
     "tb_tyDialValue2", "label_118", "cb_tyDialParameter2", "frame_27", "horizontalLayout_112",
     168, "label_46", "lb_defaultValue_dial2", "1234", "frame_30", "horizontalLayout_137",
     "pb_storeineep_dial2", 214),
    ("dial3_frame", "StyledPanel", "verticalLayout_13", "label_21", "Dial 3", "frame_23",
     "horizontalLayout_88", "verticalLayout_15", "verticalLayout_10", "tyDial_3", 15, "label_136",
     "tb_tyDialValue3", "label_137", "cb_tyDialParameter3", "frame_28", "horizontalLayout_113",
     166, "label_56", "lb_defaultValue_dial3", "1234", "frame_31", "horizontalLayout_139",
     "pb_storeineep_dial3", 212),
]]
DIAL_TITLE_STYLE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                    "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(192, 192, 192, 0));\n"
                    "border-radius: 10px;")


def governor_item(name):
    """One item of the Governor section and its cell: (node, row, column)."""
    if name == "spacer":
        return spacer("spacerGovernorGains", "h", "Expanding", 428, 20), 0, 3
    if name == "cb_noSoftstart":
        return Widget("QCheckBox", name).text("no Softstart (electric heli)"), 3, 0
    for key, (spin_name, bar_name, label_name, row) in GAINS.items():
        if name == label_name:
            text, tip = GAIN_CAPTIONS[name]
            caption = label(name).number("margin", 5)
            if key != "gain":
                caption.policy("Maximum", "Preferred")
            return caption.tooltip(tip).text(text), row, 0
        if name == spin_name:
            return Widget("QSpinBox", name), row, 1
        if name == bar_name:
            bar = Widget("QProgressBar", name).flag("textVisible", False)
            if key == "gain":
                bar.number("value", 0)
            else:
                bar.policy("Minimum", "Fixed")
            return bar, row, 2
    raise KeyError(name)


def governor_section(order, raised=(), fixed_height=True):
    section = Widget("QFrame", "frame_20")
    if fixed_height:
        section.policy("Preferred", "Fixed")
    grid = section.set_layout(layout("QGridLayout", "gridLayout_54",
                                     margins=(None, 0, None, None))).layout
    for name in order:
        grid.add(*governor_item(name))
    return section.raise_children(*raised)


def attitude_section():
    section = Widget("QFrame", "frame_21").policy("Preferred", "Fixed")
    grid = section.set_layout(layout("QGridLayout", "gridLayout_35")).layout
    grid.add(Widget("QCheckBox", "cbApplyMorePitch").tooltip(TIP_LEVEL)
             .text("Level before turnaround"), 0, 0)
    grid.add(Widget("QCheckBox", "cbPitchLock").tooltip(TIP_PITCH_LOCK)
             .text("Collective pitch stick safety lock"), 2, 0)
    grid.add(Widget("QCheckBox", "cbNoStickInput").tooltip(TIP_NO_STICK)
             .text("Disable cyclic stick input"), 1, 0)
    tilt = grid.add(layout("QHBoxLayout", "horizontalLayout_83"), 3, 0)
    caption = label("label_4").policy("Preferred", "Fixed")
    caption.align("Qt::AlignLeft", "Qt::AlignVCenter").tooltip(TIP_TILT)
    tilt.add(caption.text("Maximum tilt angle in Trainer mode:"))
    angle = Widget("QSpinBox", "sbMaximumTilt").prop("suffix", string("°"))
    tilt.add(angle.number("minimum", 0).number("maximum", 90).number("singleStep", 1)
             .number("value", 45))
    tilt.add(spacer("spacerMaximumTilt", "h", "Expanding", 40, 0))
    return section


def dial_panel(dial):
    panel = Widget("QFrame", dial["frame"]).frame_shape(dial["shape"], None)
    panel.style(f"QFrame#{dial['frame']} {{\n\tbackground-color: rgb(192, 192, 192);\n}}")
    column = panel.set_layout(layout("QVBoxLayout", dial["layout"], spacing=3,
                                     margins=(5, 5, 5, 5))).layout
    title = label(dial["title"]).font(bold()).number("margin", 5).number("indent", 1)
    column.add(title.style(DIAL_TITLE_STYLE).text(dial["caption"]))

    dial_frame = Widget("QFrame", dial["dial_frame"]).policy("MinimumExpanding", "Preferred")
    dial_frame.frame_shape("StyledPanel", "Raised")
    row = dial_frame.set_layout(layout("QHBoxLayout", dial["dial_frame_layout"], spacing=0,
                                       margins=(0, 0, 0, 0))).layout
    knob = Widget("Dial", dial["dial"]).policy("Fixed", "Fixed").min_size(150, 150)
    knob.number("minimum", -dial["range"]).number("maximum", dial["range"])
    row.add(layout("QVBoxLayout", dial["dial_column"])).add(knob)
    values = row.add(layout("QVBoxLayout", dial["value_column"]))
    values.add(spacer(dial["dial_column"] + "Above", "v", "Expanding", 20, 40))
    values.add(label(dial["value_label"], "Value"))
    edit = Widget("QLineEdit", dial["value_edit"]).policy("Maximum", "Preferred")
    values.add(edit.max_size(30, 150).text("1234"))
    values.add(spacer(dial["dial_column"] + "Below", "v", "Expanding", 20, 40))
    column.add(dial_frame)

    column.add(label(dial["parameter_label"], "Parameter"))
    column.add(Widget("QComboBox", dial["parameter"]))

    default_frame = Widget("QFrame", dial["default_frame"]).frame_shape("StyledPanel", "Raised")
    default_row = default_frame.set_layout(layout("QHBoxLayout", dial["default_layout"],
                                                  spacing=0, margins=(0, 0, 0, 0))).layout
    default_row.add(spacer(dial["default_layout"] + "Lead", "h", "Expanding", dial["lead"], 20))
    default_row.add(label(dial["default_caption"], "Default value:"))
    default_row.add(label(dial["default_label"], dial["default_text"]))
    default_row.add(spacer(dial["default_layout"] + "Trail", "h", "Minimum", 40, 20))
    column.add(default_frame)

    button_frame = Widget("QFrame", dial["button_frame"]).frame_shape("StyledPanel", "Raised")
    button_row = button_frame.set_layout(layout("QHBoxLayout", dial["button_layout"], spacing=0,
                                                margins=(0, 0, 0, 0))).layout
    button_row.add(Widget("QPushButton", dial["button"]).text("Store in EEPROM"))
    button_row.add(spacer(dial["button_layout"] + "Trail", "h", "Expanding", dial["trail"], 20))
    column.add(button_frame)
    return panel


def dial_section():
    section = Widget("QFrame", "frm_dialSettings").frame_shape("NoFrame", None)
    row = section.set_layout(layout("QHBoxLayout", "horizontalLayout_84")).layout
    for dial in DIALS:
        row.add(dial_panel(dial))
    return section


def section_heading(name, text):
    return section_title(name, text).policy("Preferred", "Maximum")


def build_tab(page, governor, dials):
    top = page.set_layout(layout("QVBoxLayout", "verticalLayout_3")).layout
    box, form = box_frame("frmExpertSettings", "QFormLayout", "formLayout_6")
    form.prop("fieldGrowthPolicy", enum("QFormLayout::AllNonFixedFieldsGrow"))
    header, _ = tab_header("frmBackupRestoreHeader_2", "gridLayout_31", "label_86",
                           "lblBackupRestoreHeader_2", "Expert Settings", icon_translated=True,
                           title_policy=("Expanding", "Maximum"))
    form.add(header.policy("Preferred", "Maximum"), 0, 0, 1, 2)
    form.add(side_column("verticalLayout_9", "spacerExpertPicture", "label_115",
                         MID + "diagnostic.png"), 1, 0)
    outer, outer_grid = white_panel("frmBackupRestoreContent_2", "QGridLayout", "gridLayout_33")
    content, sections = white_panel("frmCustomZizeZodContent", "QVBoxLayout", "verticalLayout_4")
    sections.add(section_heading("label_131", "Governor"))
    sections.add(governor)
    sections.add(section_heading("label_132", "AttitudeControl"))
    sections.add(attitude_section())
    if dials:
        sections.add(section_heading("lbl_dialSettings", "Dial Settings"))
        sections.add(dial_section())
    outer_grid.add(content, 0, 0)
    form.add(outer, 1, 1)
    top.add(box)
    top.add(spacer("spacerExpertSettings", "v", "Expanding", 20, 40))


def build_41(page):
    build_tab(page, governor_section(GOVERNOR_ORDER_41), dials=True)


def build_42(page):
    build_tab(page, governor_section(GOVERNOR_ORDER_42, RAISED_42), dials=False)
