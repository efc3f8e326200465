"""Governor page: the unit's headspeed-governor menu, points A to H, and the fine tuning."""

from blocks import (adjust_button, block_title_bar_style, box_content_style, boxed_page, frame,
                    label, layout, letter_label, lower_content_style, notice_frame, option_button,
                    row_title, spacer, status_caption, status_cell, titled_header,
                    BLOCK_TITLE_KERNING_FONT, Names)
from formgen import QWIDGETSIZE_MAX, Widget, boolean, enum, font, number, string
import pictures

HELP = '<html><div style="width: 300px;">{}</div></html>'
WARNING = ('<br />\n<br />\n<b>WARNING:</b> Proceed with caution! Remove the motor from the main '
           'gear before starting the test, it may rotate at high speed.')
HELP_A = HELP.format(
    'At point A we check if the speed sensor is functioning properly and if the sensor wire is '
    'connected correctly. When using a helicopter with combustion engine turn the clutch bell by '
    'hand so that the magnet passes the speed sensor. When the sensor detects the magnet the blue '
    'light should light up. With an electric heli carefully add throttle. When the motor turns '
    'you can read the measured speed in the display.' + WARNING)
HELP_B = HELP.format(
    'Using an electric heli move the throttle to the position at which the motor is just before '
    'to start running, i.e. by adding\nthrottle until the motor starts to turn and then reducing '
    'the throttle a little. With a nitro/gas heli move the throttle to a stable idle position. '
    'Then click <b>Set</b> to save the stored position.' + WARNING)
HELP_C = HELP.format(
    'Move throttle to maximum position. Note: In electric governor mode the throttle input will '
    'not be passed to CH5 output to\nprevent from motor damage by running the motor without load! '
    'Thus, you have to check before that the full throttle position runs the motor at maximum '
    'speed in reality, i.e. by correctly programming your throttle end points in the transmitter '
    'or ESC.')
HELP_D = HELP.format(
    'Here we can set the desired rotor headspeed and throttle curves. When using an electric '
    'heli the throttle is completely independent from the thrust stick. The throttle curves are '
    'set to horizontal lines which stand for a certain headspeed and governor operation mode. '
    'Using the flight mode switch you can\nswitch between the different curves/rpm presets in the '
    'transmitter. You will see here in the display which target headspeed you will get at a '
    'given throttle position.<br />\n<br />\nThe Governor for nitro/gas models can be operated in '
    'two different ways: One possibility is to operate the governor using the throttle channel '
    'similar to the electric mode. Only difference here is that the the range below 50% throttle '
    'is used to manually control the throttle servo, i. e. for starting the motor. The range '
    'above 50% activates the governor and presets a specific rotor headspeed just like in '
    'electric mode. The second option to control the Governor for nitro/gas helicopters is to '
    'use a separate switch channel. Here the throttle curves/throttle channel is used for manual '
    'throttle servo control only. The Governor is activated and the headspeed is set by using '
    'the additional channel. When the throttle channel is above 25% and a headspeed is set, the '
    'Governor will activate and control the headspeed. Moving the throttle channel below 25% will '
    'switch to Autorotation mode. Which mode is used depends on whether you‘ve assigned a switch '
    'channel to control the governor at the <b>Control Setup</b> or not.')


def table(*cells):
    rows = "".join(f"  <tr>\n    <td>{cell}</td>\n  </tr>\n" for cell in cells)
    return f'<html>\n<table width="400">\n{rows}</table>\n</html>'


HELP_E = table("Electric helicopter with brushless phase sensor or phase signal from ESC:",
               "<b>signal divider = motor pole count : 2</b>", "",
               "Nitro/Gas helicopter with magnetical or optical sensor:",
               "<b>signal divider = number of triggers (i.e. magnets or optical markers)</b>")
HELP_F = table("When the helicopter has a single stage main gear:",
               "<b>Main gear ratio = Main gear tooth count : Motor pinion tooth count</b>")
GEAR_RATIO_TOOLTIP = ("When the helicopter has a single stage main gear:\nMain gear ratio = "
                      "Main gear tooth count / Motor pinion tooth count")
FEED_FORWARD_THRUST_HELP = (
    '<html><div style="max-width:300px;">Directly increases throttle depending on collective '
    'pitch input.This helps the internal RPM Governor to maintain RPM more easily. When too '
    'high, the motor accelerates too much when pitch input changes.</div></html>\n')
FEED_FORWARD_CYCLIC_HELP = (
    '<html><div style="max-width: 300px;">Directly increases throttle depending on cyclic stick '
    'input. This helps the internal RPM Governor to maintain RPM\nmore easily. When too high, the '
    'motor accelerates too much when cyclic input changes.</div></html>')
GAIN_HELP = ('<html><div style="max-width: 300px;">Increase to get tighter RPM control when motor '
             'load changes. Decrease when RPM audibly osszilates.</div></html>')
SOFTSTART_HELP = (
    '<html><div style="max-width: 300px;">Disable the softstart when using a motor speed '
    'controller with integrated soft start feature (i.e. Castle Creations ESC set to "External '
    'Governor" mode). TYRLIN PLUS will apply half throttle instantly and wait until the ESC has '
    'finished spool up. Then it will start governing and maintain the given head speed.<br>\n'
    '<br>\n<b>CAUTION:</b> Do not use this mode when your ESC doesn\'t have a soft start feature. '
    'Otherwise the motor will start to turn at high speed instantly when switching to idle '
    'up!</div></html>')
# the check box's own help text was written with two slips of its own
SOFTSTART_BOX_HELP = SOFTSTART_HELP.replace("head speed", "headspeed").replace(
    "doesn't have", "doesn't has")

SHORT_TAIL = "\n" + " " * 38
# column, option frame, box layout, radio button, value, caption, tooltip
DIVIDERS = {
    1: (3, "frmGovernorOverviewE0", "horizontalLayout_148", "no division",
        "- RPM sensor with 1 magnet/pickup\n- 2 pole electric motor" + SHORT_TAIL),
    2: (4, "frmGovernorOverviewE1", "horizontalLayout_157", "2",
        "- RPM sensor with 2 magnets/pickups\n- 4 pole electric motor" + SHORT_TAIL),
    3: (5, "frmGovernorOverviewE2", "horizontalLayout_154", "3", "6 pole electric motor"),
    4: (6, "frmGovernorOverviewE3", "horizontalLayout_152", "4*", "8 pole electric motor"),
    5: (7, "frmGovernorOverviewE4", "horizontalLayout_151", "5", "10 pole electric motor"),
    6: (8, "frmGovernorOverviewE5", "horizontalLayout_150", "6", "12 pole electric motor"),
    7: (9, "frmGovernorOverviewE6", "horizontalLayout_149", "7", "14 pole electric motor"),
}
DIVIDER_ORDER = [3, 7, 2, 1, 4, 5, 6]

# column, frame, box layout, picture label, picture, tooltip
LIGHTS = [
    (3, "frame_41", "horizontalLayout_142", "label_169", pictures.LED_OFF, "off"),
    (4, "frame_73", "horizontalLayout_201", "label_80", pictures.LED_PURPLE_FLASHING,
     "purple flashing"),
    (5, "frame_34", "horizontalLayout_141", "label_163", pictures.LED_PURPLE, "purple"),
    (6, "frame_49", "horizontalLayout_144", "label_165", pictures.LED_RED_FLASHING,
     "red flashing"),
    (7, "frame_56", "horizontalLayout_145", "label_161", pictures.LED_RED, "red"),
    (8, "frame_48", "horizontalLayout_143", "label_167", pictures.LED_BLUE_FLASHING,
     "blue flashing"),
    (9, "frame_57", "horizontalLayout_146", "label_171", pictures.LED_BLUE, "blue"),
]

# point, grid row, letter label, letter, title frame, box layout, title label, caption, help,
# adjust button and caption
POINTS = [
    (1, "label_105", "A", "frame_20", "horizontalLayout_313", "label_106", "<b>Sensor test</b>",
     HELP_A, ("pbAdjust_GovMenu_A", "Activate")),
    (2, "label_113", "B", "frame_85", "horizontalLayout_249", "label_116",
     "<b>Motor off/Idle Position</b>", HELP_B, ("pbAdjust_GovMenu_B", "Adjust")),
    (3, "label_120", "C", "frame_94", "horizontalLayout_147", "label_119",
     "<b>Full throttle position</b>", HELP_C, ("pbAdjust_GovMenu_C", "Adjust")),
    (4, "label_117", "D", "frame_105", "horizontalLayout_86", "label_122",
     "<b>Transmitter test</b>", HELP_D, ("pbAdjust_GovMenu_D", "Activate")),
    (5, "label_121", "E", "frame_106", "horizontalLayout_315", "label_129",
     "<b>Signal divider</b>", HELP_E, None),
]

# grid row, column, cell, "autohide", box layout, control name, caption (None: a number
# display), starts disabled
DISPLAYS = [
    (1, 3, "frame_84", True, "horizontalLayout_128", "lbl_GovMenuA_noSignal", "no signal", True),
    (1, 7, "frame_53", True, "horizontalLayout_155", "lbl_eGovRpm", None, True),
    (1, 9, "frame_50", True, "horizontalLayout_170", "lbl_GovMenuA_sensorTriggered",
     "sensor triggered", True),
    (2, 3, "frame_43", False, "horizontalLayout_164", "lbl_GovMenuB_value", "0", False),
    (2, 7, "frame_44", True, "horizontalLayout_167", "lbl_GovMenuB_invalidPosition",
     "invalid position", True),
    (2, 9, "frame_46", True, "horizontalLayout_168", "lbl_GovMenuB_positionOk", "OK", True),
    (3, 3, "frame_42", False, "horizontalLayout_165", "lbl_GovMenuC_value", "0", False),
    (3, 7, "frame_45", False, "horizontalLayout_133", "lbl_GovMenuC_invalidPosition",
     "invalid position", True),
    (3, 9, "frame_47", True, "horizontalLayout_169", "lbl_GovMenuC_positionOk", "OK", True),
    (4, 3, "frame_40", True, "horizontalLayout_162", "lbl_GovMenuD_deactivated", "Governor off",
     True),
    (4, 5, "frame_37", True, "horizontalLayout_159", "lbl_GovMenuD_autorotation", "Autorotation",
     True),
    (4, 7, "frame_38", True, "horizontalLayout_160", "lbl_GovMenuD_setRpm", None, True),
    (4, 9, "frame_39", True, "horizontalLayout_161", "lbl_GovMenuD_maxRpm", None, True),
]


def build(page, family):
    """family: the FamilyCells of the form's family."""
    names = Names("governor")
    box, box_grid = boxed_page(page, "QFormLayout", "formLayout_7", "frmGovernorSetupBox",
                               "QGridLayout", "gridLayout_48", enabled=True)

    box_grid.add(titled_header("frmParameterOverviewHeader_2", "gridLayout_28", "label_73",
                               pictures.LOGO, "lblParameterOverviewHeader_2",
                               "Governor Setup")[0], 0, 0)
    box_grid.add(notice_frame("frm_governorNotAccessible", "gridLayout_57", "label_70",
                              "lbl_governorNotAccessible",
                              'Governor deactivated or "Standard RX" used!', pictures.WARNING),
                 1, 0)

    content = Widget("QFrame", "frmGovernorOverviewContent").flag("enabled", False)
    content.style(box_content_style("frmGovernorOverviewContent"))
    grid = content.set_layout(layout("QGridLayout", "gridLayout_9", spacing=1,
                                     margins=(0, 0, 0, None))).layout
    menu_grid(grid, names, family)
    box_grid.add(content, 2, 0)
    footnote = label("label_134").align("Qt::AlignLeft", "Qt::AlignVCenter")
    box_grid.add(footnote.text("* default setting\n"), 3, 0)
    box_grid.add(fine_tuning(names), 5, 0)


def menu_grid(grid, names, family):
    grid.add(status_caption("label_112", "Status-LED", minimum_indent=True), 0, 0, 1, 2)
    for column, frame_name, layout_name, label_name, picture, tooltip in LIGHTS:
        settings = dict(min_width=120, max_width=QWIDGETSIZE_MAX,
                        label_policy=("Maximum", "Preferred"))
        if column == 3:
            settings.update(min_width=0, label_policy=("Preferred", "Preferred"),
                            label_min_width=150)
        elif column == 4:
            settings.update(label_margin=None)
        elif column == 5:
            settings.update(max_width=None, label_min_width=105)
        light_cell, light = status_cell(frame_name, layout_name, label_name, picture, tooltip,
                                        **settings)
        if column == 3:
            light.max_size()
        elif column == 4:
            light_cell.frame_shape("NoFrame", "Plain")
        elif column == 5:
            light_cell.policy("Minimum", "Preferred")
        grid.add(light_cell, 0, column)

    for row, letter_name, letter, frame_name, layout_name, title, caption, help_text, button \
            in POINTS:
        letter_widget = letter_label(letter_name, letter)
        if letter == "A":
            letter_widget.policy("Maximum", "Preferred").min_size(25, 0)
        grid.add(letter_widget, row, 0)
        title_frame = frame(frame_name)
        box = title_frame.set_layout(layout("QHBoxLayout", layout_name,
                                            spacing=None if letter == "D" else 0,
                                            margins=(0, 0, 0, 0))).layout
        box.add(row_title(title, caption, help_text))
        if button:
            adjust = adjust_button(*button, default_text=True).min_size(60, 20)
            if letter == "A":
                adjust.max_size(60, 20).style("")
            else:
                adjust.max_size(60)
            box.add(adjust)
        grid.add(title_frame, row, 1)

    for row, column, cell_name, autohide, layout_name, control_name, caption, disabled \
            in DISPLAYS:
        grid.add(display_cell(cell_name, column, autohide, layout_name,
                              display(control_name, caption, disabled, family)), row, column)

    signal_divider(grid, family)
    gear_ratio(grid, names, family)


def display(name, caption, disabled, family):
    if caption is not None:
        control = label(name)
        if disabled:
            control.flag("enabled", False)
        return control.text(caption).align("Qt::AlignCenter")
    lcd = Widget("QLCDNumber", name).flag("enabled", False)
    if name != "lbl_GovMenuD_maxRpm":
        lcd.policy("Minimum", "Minimum").max_size(60)
    if name == "lbl_GovMenuD_setRpm":
        lcd.flag("smallDecimalPoint", False)
    lcd.number("digitCount", family.rpm_digits if name == "lbl_eGovRpm" else 4)
    lcd.prop("segmentStyle", enum("QLCDNumber::Flat"))
    if name == "lbl_GovMenuD_maxRpm":
        lcd.dynamic("value", number(5000)).dynamic("intValue", number(5000))
    return lcd


def display_cell(name, column, autohide, layout_name, control):
    cell = Widget("QFrame", name)
    if name == "frame_45":
        # the one display cell without size settings, "autohide" or box margins
        cell.frame_shape()
        margins = (0, 0, 0, 0)
    else:
        cell.policy("Preferred", "Preferred").min_size(120 if column != 3 else 0, 0).max_size()
        cell.frame_shape()
        if autohide:
            cell.dynamic("autohide", boolean(True))
        margins = (5, 0, 5, 0)
    cell.set_layout(layout("QHBoxLayout", layout_name, margins=margins)).layout.add(control)
    return cell


def signal_divider(grid, family):
    for value in DIVIDER_ORDER:
        column, frame_name, layout_name, caption, tooltip = DIVIDERS[value]
        button = option_button("QRadioButton", f"rbGovernorRPMPrescaler{value}", caption, value,
                               "btnGrpGovernorOverviewE")
        button.tooltip(tooltip)
        if value == 1:
            button.min_size(0, 0).max_size()
        else:
            button.min_size(105, 0)
        cell = Widget("QFrame", frame_name).policy("Preferred", "Preferred")
        cell.min_size(0 if value == 1 else 120, 0).max_size()
        if value == 6:
            cell.tooltip("")
        family.cell_value(cell, value)
        cell.set_layout(layout("QHBoxLayout", layout_name, margins=(5, 0, 5, 0))).layout.add(
            button)
        grid.add(cell, 5, column)


def gear_ratio(grid, names, family):
    for row, name, letter in [(6, "label_128", "F"), (7, "label_125", "G"), (8, "label_126", "H")]:
        grid.add(letter_label(name, letter), row, 0)

    title_frame = frame("frame_107")
    column = title_frame.set_layout(layout("QVBoxLayout", "verticalLayout_9", spacing=5,
                                           margins=(0, 0, 0, 0))).layout
    title_box = frame("frame_118")
    title = row_title("label_127", "<b>Main gear ratio</b>", HELP_F).policy("Preferred",
                                                                             "Preferred")
    title.align("Qt::AlignLeft", "Qt::AlignTop")
    title_box.set_layout(layout("QHBoxLayout", "horizontalLayout_316", spacing=0,
                                margins=(0, 0, 0, 0))).layout.add(title)
    column.add(title_box)
    column.add(spacer(names("verticalSpacer"), "v", "Expanding", 20, 36))
    grid.add(title_frame, 6, 1, 3, 1)

    cell = Widget("QFrame", "frmGovernorOverviewF0").policy("Preferred", "Preferred")
    cell.min_size(0, 0).max_size().tooltip(GEAR_RATIO_TOOLTIP)
    family.cell_value(cell, 0)
    cell_grid = cell.set_layout(layout("QGridLayout", "gridLayout_36",
                                       margins=(0, 3, 0, 0))).layout
    entry = frame("frame_119").max_size()
    entry_grid = entry.set_layout(layout("QGridLayout", "gridLayout_33", spacing=0,
                                         margins=(0, 0, 0, 0))).layout
    entry_grid.add(spacer(names("horizontalSpacer"), "h", "Expanding", 0, 20), 0, 0)
    ratio = Widget("QLineEdit", "lineEditCustomGearRatio").policy("Maximum", "Fixed")
    ratio.min_size(60, 0).max_size(80).prop("inputMask", string("00.00", notr=True))
    ratio.text("9.50").align("Qt::AlignRight", "Qt::AlignVCenter")
    ratio.prop("placeholderText", string("")).flag("clearButtonEnabled", False)
    entry_grid.add(ratio, 0, 1)
    entry_grid.add(label("label_82").max_size().text(":1").number("indent", 5), 0, 2)
    entry_grid.add(spacer(names("horizontalSpacer"), "h", "Expanding", 0, 20), 0, 3)
    cell_grid.add(entry, 0, 0)
    cell_grid.add(spacer(names("verticalSpacer"), "v", "Expanding", 0, 0), 1, 0)
    grid.add(cell, 6, 3, 3, 1)


def fine_tuning(names):
    block = frame("frmGovernorOverviewContent_2").flag("enabled", False)
    block.style(lower_content_style())
    rows = Widget("QFrame", "frame_33").policy("Preferred", "Fixed")
    block.set_layout(layout("QVBoxLayout", "verticalLayout_13")).layout.add(rows)
    grid = rows.set_layout(layout("QGridLayout", "gridLayout_55",
                                  margins=(0, 0, None, None))).layout

    bar = frame("frame_16").policy("Preferred", "Minimum").min_size(0, 25).max_size(height=100)
    bar.style(block_title_bar_style())
    title = label("label_199").policy("Expanding", "Preferred")
    bar.set_layout(layout("QGridLayout", "gridLayout_5", spacing=6,
                          margins=(9, 1, 9, 1))).layout.add(
        title.font(font(**BLOCK_TITLE_KERNING_FONT)).text("Fine tuning"), 0, 0)
    grid.add(bar, 0, 0, 1, 4)

    for row, (caption, text, help_text, spin_box, progress, policy) in enumerate([
            ("label_201", "Collective pitch feed forward", FEED_FORWARD_THRUST_HELP,
             "sbCustomFFThrust", "pbCustomFFThrust", True),
            ("label_202", "Cyclic pitch feed forward", FEED_FORWARD_CYCLIC_HELP,
             "sbCustomFFCyclic", "pbCustomFFCyclic", True),
            ("label_203", "Gain", GAIN_HELP, "sbCustomPGain", "pbCustomPGain", False)], 1):
        caption_label = label(caption)
        if policy:
            caption_label.policy("Maximum", "Preferred")
        grid.add(caption_label.text(text).tooltip(help_text).number("margin", 5)
                 .number("indent", 5), row, 0)
        grid.add(Widget("QSpinBox", spin_box).cursor("PointingHandCursor"), row, 1)
        bar_widget = Widget("QProgressBar", progress)
        if policy:
            bar_widget.policy("Minimum", "Fixed")
        else:
            bar_widget.number("value", 0)
        grid.add(bar_widget.flag("textVisible", False), row, 2)
        if row == 1:
            grid.add(spacer(names("horizontalSpacer"), "h", "Expanding", 428, 20), 1, 3)

    softstart = label("label_15").text("Softstart").tooltip(SOFTSTART_HELP)
    grid.add(softstart.number("margin", 5).number("indent", 5), 4, 0)
    check = Widget("QCheckBox", "cb_noSoftstart").policy("Preferred", "Preferred")
    check.cursor("PointingHandCursor").tooltip(SOFTSTART_BOX_HELP).text("")
    grid.add(check.flag("checked", True), 4, 1)
    return block
