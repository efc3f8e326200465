"""Parameter bank pages: the unit's parameter menu for one bank, with the
AttitudeControl special parameters and the bank-switching gains."""

from blocks import (adjust_button, block_title_bar_style, box_content_style, boxed_page, cell,
                    frame, label, layout, letter_label, lower_content_style, notice_frame,
                    option_button, option_value, row_title, spacer, status_caption, status_cell,
                    titled_header, BLOCK_TITLE_FONT, BLOCK_TITLE_KERNING_FONT, Names,
                    SMALL_BUTTON_FONT)
from formgen import QWIDGETSIZE_MAX, Widget, boolean, flags, font, string
import pictures

HELP = '<html><div style="width: 100px;">{}</div></html>'
SPECIAL_HELP = '<html><div style="max-width: 300px;">{}</div></html>'
GAIN_HELP = "<html><div>{}</div></html>"
NOT_ACCESSIBLE = ('Not accessible during initialization phase. Perform "Control Setup" when '
                  'device does not recognize receiver!')
CUSTOMIZE = '<a href="{}" style="color:  rgb(255, 100, 80);">Customize</a>'

HELP_A = HELP.format(
    'Use <b>Quick trim</b> on the field when the hovering helicopter drifts to one side or does '
    'not climb straight up: it trims the swashplate. With AttitudeControl switched on at the '
    'transmitter it also trims the reference of the artificial horizon.')
HELP_B = HELP.format(
    'You can choose between different control styles for your helicopter. This includes the '
    'maximum rotation rate of the helicopter as well as how sensitive TYRLIN PLUS will react to '
    'stick inputs for aileron, elevator and rudder around the stick centre (Stick '
    'expo).<br />\n<br />')
HELP_C = HELP.format(
    'Test the <b>Speed flight stability</b> with jerky collective inputs in fast forward '
    'flight. Raise the value when the nose pitches up and down like a swimming dolphin. Choose '
    'the lowest setting that suits your helicopter and set the "Cyclic gain" as high as '
    'possible.')
HELP_D = HELP.format(
    'The <b>Rudder rate consistency</b> sets how hard the tail gyro holds the commanded rotation '
    'rate in HeadingLock mode. Too low a value gives inconsistent pirouettes and drift in '
    'crosswind; too high a value gives a delayed, imprecise tail response and a slow bounce '
    'back. Only raise it as high as needed.')
HELP_E = HELP.format(
    'The <b>Stick deadzone</b> is the range around the stick centre in which TYRLIN PLUS '
    'ignores stick input. Raise it when your sticks do not centre properly.')
HELP_F = HELP.format(
    'With <b>Torque precompensation</b> TYRLIN PLUS compensates the torque changes on the tail '
    'in advance, from the known pitch and cyclic load. This relieves the tail control loop on '
    'helicopters with weak tail authority or strong motor torque.')
HELP_G = HELP.format(
    'The <b>Cyclic response</b> sets how aggressively TYRLIN PLUS answers cyclic commands; the '
    'higher settings come close to the feel of a helicopter with flybar.')
HELP_H = HELP.format(
    '<b>Pitch boost</b> amplifies collective stick movements depending on their speed, for '
    'rapid collective changes in 3D aerobatics.')
HELP_I = HELP.format(
    '<b>Response of the Headspeed Governor</b>  determines how fast and hard the system will '
    'open or close the throttle when the motor speed changes.')
HELP_J = HELP.format(
    'When you activate the Headspeed Governor it will not apply full throttle immediately but '
    'only will increase the motor speed slowly until the preset head speed is reached. Adjusting '
    'the <b>Initial spool up rate</b> you can determine how quickly this soft start occurs when '
    'the internal headspeed governor is used. The speed is given in number of revolutions by how '
    'much the rotor speed is increased per second, i. E. when setting to 200rpm/s it will take '
    'apprx. 10 seconds to reach 2000 rpm headspeed.')
HELP_K = HELP.format(
    'The <b>Quick change rate</b> is the rate at which the headspeed changes when you switch to '
    'another headspeed in flight. It is also used when the governor engages again after an '
    'autorotation (bailout).')
COLLECTIVE_LOCK_HELP = SPECIAL_HELP.format(
    'With a rescue or 3D mode with pitch, <b>Collective lock</b> locks the thrust stick after '
    'AttitudeControl is switched off until you move the stick past its centre, so that no wrong '
    'collective input is given by accident.')
CYCLIC_LOCK_HELP = SPECIAL_HELP.format(
    'When AttitudeControl is enabled cyclic stick input has no effect.<br />\n<br />\n '
    '<b>CAUTION:</b> Be aware that you will not be able to fully control the heli as long as '
    'AttitudeControl is enabled!')
LEVEL_BEFORE_TURN_HELP = SPECIAL_HELP.format(
    'With the bail out rescue an inverted helicopter is first levelled and then turned over '
    'the roll axis, which loses little height.')
BOOST_PITCH_HELP = SPECIAL_HELP.format(
    'When AttitudeControl is enabled and the helicopter is going into level position this '
    'amount of pitch will be used for a given amount of time (set in the box on the right). As '
    'this is only a temporary effect this can even be used in combination with an '
    'AttitudeControl mode without static pitch!<br />\n<br />\nPlease note: When the time is set '
    'to 0 ms the boost pitch will have no effect. Typically we set this to 80%, so the system '
    'will add 80% of maximum pitch and the heli will gain height quickly and then stop high in '
    'the air when rescue is enabled.')
BOOST_TIME_HELP = SPECIAL_HELP.format(
    'When AttitudeControl is enabled and the helicopter is going into level position the amount '
    'of boost pitch (set on the left) will be used for a given amount of time. As this is only a '
    'temporary effect this can even be used in combination with an AttitudeControl mode without '
    'static pitch!<br />\n<br />\nPlease note: When the time is set to 0 ms the boost pitch will '
    'have no effect. Typically we set this to 1000ms - 2000ms (= 1 - 2 seconds), so the system '
    'will give pitch for 1 - 2 seconds when enabling rescue.')
TILT_HELP = SPECIAL_HELP.format(
    'In Angular mode cyclic input cannot tilt the helicopter further than this <b>Maximum '
    'tilt</b>; the tilt follows the stick throw set in your transmitter.')
CYCLIC_GAIN_HELP = GAIN_HELP.format(
    'A higher <b>Cyclic gain</b> stops the helicopter harder and makes it fly more precisely. '
    'Too high a gain makes it shake, on the elevator axis first. Small helicopters need less '
    'gain than large ones.')
FEED_FORWARD_HELP = GAIN_HELP.format(
    '<b>Cyclic Feed Forward</b> passes stick input to the servos directly, past the control '
    'loop, for a more natural feel. Too high a value makes the stick fight the control loop: the '
    'helicopter bounces back after stops and pitches up in fast forward flight.')
TAIL_GAIN_HELP = GAIN_HELP.format(
    'For the first flight we suggest to to use HeadingLock mode (positive value) and start with '
    '50 gain. In case the tail of the helicopter starts to osscilate with high frequency in '
    'flight, immediately reduce the gain! If on the other hand the rudder control feels '
    'inprecise and the gyro doesn‘t hold position very well, increase the gain.')
TAIL_RESPONSE_HELP = GAIN_HELP.format(
    'A higher <b>Tail gyro response</b> stops the tail harder. Too high a value makes the tail '
    'bounce back after hard stops, too low a value makes it feel dull.')
ATTITUDE_GAIN_HELP = GAIN_HELP.format(
    'AttitudeControl gain adjusts how fast the helicopter is moved back into level position '
    'and how hard the system tries to keep it there. Set the gain to 0 if you don\'t want to '
    'use AttitudeControl leveling in this parameter bank or choose <b>AttitudeControl mode '
    'off</b> at point L above.<br />\n<br />\nInitialliy we recommend to set the AttitudeControl '
    'gain to 50 and readjust if necessary. In 3D Mode usually you don\'t use so much gain so you '
    'can fly with activated AttitudeControl for longer time and use it as flight assistance.')

INDENT = "\n" + " " * 40
CONTROL_STYLE = (INDENT + '<table border="0">' + INDENT + '</colgroup>  <tr>' + INDENT
                 + '<th></th>' + INDENT + '<th>Expo</th>' + INDENT + '<th>Rate</th>' + INDENT
                 + '</tr>' + "{}{}" + INDENT + '</table>\n' + " " * 38)
CONTROL_STYLE_ROW = (INDENT + '<tr>' + INDENT + '<th>{}</th>' + INDENT
                     + '<td><div align="center">{}</div></td>' + INDENT
                     + '<td><div align="center">{}</div></td>' + INDENT + '</tr>')


def control_style(cyclic_expo, cyclic_rate, rudder_expo, rudder_rate):
    return CONTROL_STYLE.format(CONTROL_STYLE_ROW.format("Cyclic", cyclic_expo, cyclic_rate),
                                CONTROL_STYLE_ROW.format("Rudder", rudder_expo, rudder_rate))


def precompensation(cyclic, thrust):
    return ('<table border="0">\n  <tr>\n    <th>Cyclic</th>\n    <td><div align="center">'
            f'{cyclic}</div></td>\n  </tr>\n  <tr>\n    <th>Thrust</th>\n    <td><div '
            f'align="center">{thrust}</div></td>\n  </tr>\n</table>')


# Option rows: caption, "value" and the tooltip kind of each option in column order.
# A translated tooltip is given as is; "number" means the value as untranslated text.
CONTROL_STYLES = [
    ("normal", 0, control_style("50%", "200°/s", "65%", "400°/s")),
    ("sport*", 1, control_style("30%", "240°/s", "50%", "470°/s")),
    ("pro", 2, control_style("20%", "280°/sec", "40%", "540°/sec")),
    ("extreme", 3, control_style("10%", "310°/sec", "30%", "600°/sec")),
    ("TX mode", 4, control_style("0%", "310°/sec", "15%", "600°/sec")),
]
PRECOMPENSATIONS = [
    ("off*", 0, None),
    ("low - inv.", 1, precompensation(8, 20)),
    ("high - inv.", 2, precompensation(15, 40)),
    ("low - nor.", 3, precompensation(8, 20)),
    ("high - nor.", 4, precompensation(15, 40)),
]
LEVELS = ["very low", "low", "medium*", "high", "very high"]
RESPONSES = ["normal*", "slightly increased", "increased", "aggressive", "very aggressive"]
BOOSTS = ["off*", "low", "medium", "high", "very high"]
DEADZONES = ["very small", "small*", "medium", "large", "very large"]
# column, frame "value", button suffix, button "value", caption, tooltip set by the form
ATTITUDE_MODES = [
    (3, 0, 0, 0, "off*", ""),
    (4, 5, 5, 1, "Angular mode",
     "<html><div>Helicopter will be held in normal or inverted hovering position. When "
     "AttitudeControl is active stick input is limited to a maximum tilt angle of 45 degrees by "
     "default (can be changed below).</div></html>"),
    (5, 1, 1, 2, "Bail out rescue",
     "<html><div>Helicopter will always turn back into normal hovering position.</div></html>"),
    (6, 1, 2, 3, "Bail out w. pitch",
     "<html><div>Helicopter will always turn back into normal hovering position. Collective "
     "pitch will be applied as set below.</div></html>"),
    (7, 2, 3, 4, "3D - Mode",
     "<html><div>Helicopter will turn to normal or inverted hovering position, depending on "
     "which one is closer.</div></html>"),
    (8, 3, 4, 5, "3D - Mode w. pitch",
     "<html><div>Helicopter will turn to normal or inverted hovering position and collective "
     "pitch will be applied as set below.</div></html>"),
]

LIGHTS = [
    (3, pictures.LED_OFF, "off"), (4, pictures.LED_PURPLE, "purple"),
    (5, pictures.LED_RED_FLASHING, "red flashing"), (6, pictures.LED_RED, "red"),
    (7, pictures.LED_BLUE_FLASHING, "blue flashing"), (8, pictures.LED_BLUE, "blue"),
]


class Grid:
    """The menu grid of a bank page."""

    def __init__(self, grid, names, family):
        self.grid = grid
        self.names = names
        self.family = family

    def add(self, widget, row, column, row_span=1, column_span=1):
        self.grid.add(widget, row, column, row_span, column_span)
        return widget

    def cell(self, frame_name, row, column, control, margins=(5, 0, 5, 0), bounded=True,
             shaped=False):
        widget = cell(frame_name, self.names("horizontalLayout"), control, margins=margins,
                      shape=("NoFrame", "Raised") if shaped else None)
        if bounded:
            widget.min_size(0, 0).max_size()
        return self.add(widget, row, column)

    def title_frame(self, frame_name, row, *items):
        title = frame(frame_name).policy("Preferred", "Preferred")
        box = title.set_layout(layout("QHBoxLayout", self.names("horizontalLayout"),
                                      margins=(0, 0, 0, 0))).layout
        for item in items:
            box.add(item)
        return self.add(title, row, 1, 1, 2)


def radio(name, caption, value, group, tooltip=None, notr=False, cursor="PointingHandCursor"):
    button = option_button("QRadioButton", name, caption, value, group, cursor=cursor)
    if tooltip is not None:
        button.tooltip(tooltip, notr)
    return button


def link_label(name, target, tooltip=True, pointing=True):
    link = label(name)
    if pointing:
        link.min_size(0, 0).max_size().cursor("PointingHandCursor")
    link.text(CUSTOMIZE.format(target)).align("Qt::AlignCenter")
    return link.tooltip("") if tooltip else link


def custom_spin_box(name, cursor="ArrowCursor", enabled=None, maximum=None, step=None,
                    value=None):
    box = Widget("QSpinBox", name)
    if enabled is not None:
        box.flag("enabled", enabled)
    box.min_size(60, 0).max_size(80).cursor(cursor).flag("accelerated", True)
    if maximum is not None:
        box.number("maximum", maximum)
    if step is not None:
        box.number("singleStep", step)
    if value is not None:
        box.number("value", value)
    return box


def numbered_options(grid, row, letter, prefix, group, values, captions, tooltips="number",
                     order=None, disabled=False, wide_first=False, first_column=4, shaped=False):
    """Options numbered from 1 (or 0 when they start in column 3) in column order, created in
    the order in which they join their group."""
    first = 0 if first_column == 3 else 1
    for index in order or range(len(values)):
        number_ = first + index
        caption = captions[index]
        value = values[index]
        if tooltips == "number":
            button = radio(f"{prefix}{number_}", caption, value, group, str(value), notr=True)
        elif tooltips == "empty":
            button = radio(f"{prefix}{number_}", caption, value, group, "" if number_ else None,
                           notr=True)
        else:
            button = radio(f"{prefix}{number_}", caption, value, group, tooltips[index])
        if disabled:
            button.flag("enabled", False)
        if wide_first and number_ == 1:
            button.min_size(105, 0)
        grid.cell(f"frmParameterOverview{letter}{number_}", row, first_column + index, button,
                  bounded=not shaped, shaped=shaped)
        if number_ == 0 and first_column == 3:
            button.policy("Minimum", "Fixed").min_size(0, 0).max_size()


def build(page, family):
    """family: the FamilyCells of the form's family."""
    names = Names("bank1_")
    box, box_grid = boxed_page(page, "QFormLayout", "formLayout_11", "frmParameterOverviewBox",
                               "QGridLayout", "gridLayout_47")

    box_grid.add(titled_header("frmParameterOverviewHeader", "gridLayout_24", "label_68",
                               pictures.LOGO, "lblParameterOverviewHeader",
                               "Parameters - Bank 1")[0], 0, 0)
    box_grid.add(notice_frame("frm_paramsBank1NotAccessible", "gridLayout_46", "label_60",
                              "label_37", NOT_ACCESSIBLE, pictures.WARNING), 1, 0)

    content = Widget("QFrame", "frmParameterOverviewContent")
    content.style(box_content_style("frmParameterOverviewContent"))
    grid = content.set_layout(layout("QGridLayout", "gridLayout_6", spacing=1,
                                     margins=(0, 0, 0, None))).layout
    menu_grid(Grid(grid, names, family))
    box_grid.add(content, 2, 0)
    footnote = label("label_77").text("* default setting\n")
    box_grid.add(footnote.align("Qt::AlignLeft", "Qt::AlignVCenter"), 3, 0)

    lower = frame("frmParameterOverviewContent_2").style(lower_content_style())
    lower.flag("enabled", True)
    blocks = lower.set_layout(layout("QVBoxLayout", "verticalLayout_5", spacing=20)).layout
    blocks.add(special_parameters(names, family.special_rows[1]))
    blocks.add(bank_switching(names))
    box_grid.add(lower, 4, 0)


def menu_grid(grid):
    grid.add(status_caption("label_109", "Status-LED", minimum_indent=True), 0, 0, 1, 3)
    for (column, picture, tooltip), frame_name, label_name in zip(
            LIGHTS, ("frame_13", "frame_10", "frame_11", "frame_9", "frame_12", "frame_14"),
            ("label_168", "label_162", "label_164", "label_160", "label_166", "label_170")):
        light_cell, light = status_cell(frame_name, grid.names("horizontalLayout"), label_name,
                                        picture, tooltip, min_width=150 if column == 3 else 0,
                                        max_width=QWIDGETSIZE_MAX)
        if column == 3:
            light.min_size(0, 0).max_size()
        grid.add(light_cell, 0, column)

    quick_trim(grid)
    row_d(grid)
    row_f(grid)
    row_h(grid)
    row_g(grid)
    row_c(grid)
    row_b(grid)
    row_e(grid)
    row_m(grid)
    row_l(grid)
    row_i(grid)
    row_j(grid)
    row_k(grid)


def letter(grid, name, text, row, margin=5, first=False, min_height=None):
    widget = letter_label(name, text, margin=margin)
    if first:
        widget.policy("Maximum", "Preferred").min_size(25, 0)
    if min_height is not None:
        widget.min_size(0, min_height)
    return grid.add(widget, row, 0)


def grid_title(grid, name, text, help_text, row, autofill=True):
    title = row_title(name, text, help_text) if autofill else \
        label(name).text(text).tooltip(help_text).number("margin", 5)
    return grid.add(title, row, 1, 1, 2)


def quick_trim(grid):
    letter(grid, "label_102", "A", 1, first=True)
    grid_title(grid, "label_101", "<b>Quick trim</b>", HELP_A, 1).number("toolTipDuration", -1)
    grid.cell("frame_66", 1, 3, link_label("lblParameterOverviewACustom", "quickTrim",
                                           tooltip=False, pointing=False),
              bounded=False, shaped=True)


def row_b(grid):
    letter(grid, "label_100", "B", 2)
    grid_title(grid, "label_99", "<b>Control style</b>", HELP_B, 2)
    grid.cell("frmParameterOverviewB0", 2, 3,
              link_label("lblParameterOverviewBCustom", "customControlBehavior"))
    numbered_options(grid, 2, "B", "rbParameterControlBehavior", "btnGrpParameterOverviewB",
                     [value for _, value, _ in CONTROL_STYLES],
                     [caption for caption, _, _ in CONTROL_STYLES],
                     tooltips=[tip for _, _, tip in CONTROL_STYLES], order=[1, 0, 4, 3, 2])


def row_c(grid):
    letter(grid, "label_98", "C", 3)
    grid_title(grid, "label_97", "<b>Speed flight stability</b>", HELP_C, 3)
    grid.cell("frmParameterOverviewC0", 3, 3,
              custom_spin_box("sbParameterSwashPitchingUpCustomVal"))
    numbered_options(grid, 3, "C", "rbParameterSwashPitchingUp", "btnGrpParameterOverviewC",
                     [35, 42, 50, 58, 65], LEVELS, order=[4, 2, 1, 3, 0])


def row_d(grid):
    letter(grid, "label_96", "D", 4)
    grid_title(grid, "label_95", "<b>Rudder rate consistency</b>", HELP_D, 4)
    grid.cell("frmParameterOverviewD0", 4, 3,
              custom_spin_box("sbParameterTailHeadinglockGainCustomVal"))
    numbered_options(grid, 4, "D", "rbParameterTailHeadlinglockGain", "btnGrpParameterOverviewD",
                     [50, 64, 78, 92, 106], LEVELS, order=[4, 1, 2, 0, 3])


def row_e(grid):
    letter(grid, "label_94", "E", 5)
    grid_title(grid, "label_93", "<b>Stick deadzone</b>", HELP_E, 5)
    grid.cell("frmParameterOverviewE0", 5, 3, custom_spin_box("sbParameterStickDeadbandCustomVal"))
    numbered_options(grid, 5, "E", "rbParameterStickDeadband", "btnGrpParameterOverviewE",
                     [10, 30, 50, 70, 90], DEADZONES, order=[4, 0, 3, 2, 1])


def row_f(grid):
    letter(grid, "label_92", "F", 6)
    grid_title(grid, "label_91", "<b>Torque precompensation</b>", HELP_F, 6)
    grid.cell("frmParameterOverviewF0", 6, 3,
              link_label("lblParameterOverviewFCustom", "customZizeZod"))
    numbered_options(grid, 6, "F", "rbParameterTailZizeZod", "btnGrpParameterOverviewF",
                     [value for _, value, _ in PRECOMPENSATIONS],
                     [caption for caption, _, _ in PRECOMPENSATIONS],
                     tooltips=[tip for _, _, tip in PRECOMPENSATIONS])


def row_g(grid):
    letter(grid, "label_90", "G", 7)
    grid_title(grid, "label_89", "<b>Cyclic response</b>", HELP_G, 7)
    grid.cell("frmParameterOverviewG0", 7, 3,
              custom_spin_box("sbParameterCyclicResponseCustomVal"))
    numbered_options(grid, 7, "G", "rbParameterCyclicResponse", "btnGrpParameterOverviewG",
                     [0, 8, 14, 26, 50], RESPONSES, order=[0, 1, 4, 2, 3])


def row_h(grid):
    letter(grid, "label_88", "H", 8)
    grid_title(grid, "label_87", "<b>Pitch boost</b>", HELP_H, 8)
    grid.cell("frmParameterOverviewH0", 8, 3, custom_spin_box("sbParameterPitchBoostCustomVal"))
    numbered_options(grid, 8, "H", "rbParameterPitchBoost", "btnGrpParameterOverviewH",
                     [0, 4, 8, 15, 30], BOOSTS, order=[0, 3, 1, 2, 4])


def row_i(grid):
    letter(grid, "label_56", "I", 9)
    grid.title_frame("frame_23", 9, row_title("label_131", "<b>Throttle response</b>", HELP_I))
    numbered_options(grid, 9, "I", "rbParameterThrottleResponse", "btnGrpParameterOverviewI",
                     [0, 1, 2, 3, 4, 5], ["soft"] + RESPONSES, tooltips="empty",
                     order=[4, 1, 0, 3, 5, 2], disabled=True, wide_first=True, first_column=3,
                     shaped=True)


def row_j(grid):
    letter(grid, "label_115", "J", 10, margin=None, min_height=23)
    grid.title_frame("frame_31", 10,
                     row_title("label_132", "<b>Initial spool up rate</b>", HELP_J))
    grid.cell("frmParameterOverviewJ0", 10, 3,
              custom_spin_box("sbParameterInitialSpoolupRateCustomVal", "PointingHandCursor",
                              enabled=False, maximum=1000, step=20, value=200),
              bounded=False, shaped=True)
    numbered_options(grid, 10, "J", "rbParameterInitialSpoolupRate", "btnGrpParameterOverviewJ",
                     [50, 100, 200, 300, 400],
                     ["50 rpm/s", "100 rpm/s", "200 rpm/s*", "300 rpm/s", "400 rpm/s"],
                     tooltips="empty", order=[1, 0, 4, 3, 2], disabled=True, wide_first=True,
                     shaped=True)


def row_k(grid):
    letter(grid, "label_118", "K", 11, margin=None, min_height=23)
    grid.title_frame("frame_78", 11, row_title("label_133", "<b>Quick change rate</b>", HELP_K))
    grid.cell("frmParameterOverviewK0", 11, 3,
              custom_spin_box("sbParameterBailoutSpoolupCustomVal", "PointingHandCursor",
                              enabled=False, maximum=1000, step=20, value=500),
              bounded=False, shaped=True)
    numbered_options(grid, 11, "K", "rbParameterBailoutSpoolupRate", "btnGrpParameterOverviewK",
                     [0, 300, 500, 700, 900],
                     ["use slow rampup", "300 rpm/s", "500 rpm/s*", "700 rpm/s", "900 rpm/s"],
                     tooltips="empty", order=[1, 2, 3, 4, 0], disabled=True, wide_first=True,
                     shaped=True)


def row_l(grid):
    letter(grid, "label_13", "L", 12, margin=None)
    grid_title(grid, "label_61", "<b>AttitudeControl mode</b>", "", 12, autofill=False)
    for column, frame_value, suffix, value, caption, tooltip in ATTITUDE_MODES:
        button = radio(f"rbParameterAttitudeControl{suffix}", caption, value,
                       "btnGrpParameterOverviewL", tooltip if value else None, notr=True)
        button.flag("enabled", False)
        if value == 0:
            button.policy("Minimum", "Fixed").min_size(0, 0).max_size()
        option = grid.cell(f"frmParameterOverviewL{suffix}", 12, column, button,
                           margins=(5, 0, 0, 0))
        grid.family.cell_value(option, frame_value)


def row_m(grid):
    letter(grid, "label_14", "M", 13, margin=None)
    adjust = adjust_button("pbAdjust_ParameterMenuM", "Adjust", default_text=True)
    adjust.flag("enabled", False).min_size(60, 20).max_size(60).cursor("PointingHandCursor")
    grid.title_frame("frame_111", 13, row_title("label_67", "<b>AttitudeControl pitch</b>", ""),
                     adjust)
    pitch = custom_spin_box("sb_attitudePitch", enabled=False, step=5)
    grid.family.cell_value(grid.cell("frmParameterOverviewM0", 13, 3, pitch), 0)
    for index, value in [(3, 70), (2, 50), (1, 30)]:
        button = radio(f"rb_{value}pitch", f"{value}%", None, None, cursor=None)
        option_value(button, value, unsigned=True).group("btnGrpParameterOverviewM")
        button.flag("enabled", False)
        option = grid.cell(f"frmParameterOverviewM{index}", 13, 2 + 2 * index, button,
                           shaped=True)
        option.dynamic("autohide", boolean(True))


def place_special_row(grid, row, items):
    """Puts the row's 13 items in their cells of row 3; spacers go in as they are."""
    for item, (column, span) in zip(items, row.cells, strict=True):
        grid.add(item, 3, column, 1, span)


def special_spin_boxes(number_, tilt_name, row, tilt_enabled=None, tilt_tooltip=None):
    """The boost-pitch, boost-time and maximum-tilt spin boxes of a bank."""
    boost_pitch = Widget("QSpinBox", f"sb_boostPitch_fm{number_}").flag("enabled", False)
    boost_pitch.prop("suffix", string("%", notr=True)).number("minimum", 50)
    boost_pitch.number("maximum", 100)
    if row.boost_pitch_start is not None:
        boost_pitch.number("value", row.boost_pitch_start)
    boost_time = Widget("QSpinBox", f"sb_boostTime_fm{number_}").flag("enabled", False)
    boost_time.prop("suffix", string(" ms", notr=True)).number("maximum", 5000)
    boost_time.number("singleStep", 100)
    tilt = Widget("QSpinBox", tilt_name)
    if tilt_enabled is not None:
        tilt.flag("enabled", tilt_enabled)
    if tilt_tooltip is not None:
        tilt.tooltip(tilt_tooltip)
    if row.tilt_minimum is not None:
        tilt.number("minimum", row.tilt_minimum)
    return boost_pitch, boost_time, tilt


def special_parameters(names, row):
    block = frame("frame_64")
    grid = block.set_layout(layout("QGridLayout", "gridLayout_39", horizontal_spacing=10,
                                   vertical_spacing=7, margins=(0, 0, 0, 0))).layout
    bar = frame("frame_65").style(block_title_bar_style()).min_size(0, 32)
    bar_layout = bar.set_layout(layout("QFormLayout", "formLayout_3", horizontal_spacing=20,
                                       margins=(7, 5, None, 5))).layout
    bar_layout.prop("formAlignment", flags("Qt::AlignLeft", "Qt::AlignVCenter"))
    bar_layout.add(label("label_72").font(font(**BLOCK_TITLE_FONT))
                   .text("AttitudeControl special parameters"), 0, 0)
    grid.add(bar, 0, 0, 1, row.band_span)

    def caption(name, text, help_text, indent=10):
        return label(name).flag("enabled", False).text(text).tooltip(help_text) \
            .number("indent", indent)

    def check(name):
        return Widget("QCheckBox", name).flag("enabled", False).text("")

    boost_pitch, boost_time, tilt = special_spin_boxes(1, "sb_attitudeTilt", row,
                                                       tilt_enabled=False)
    place_special_row(grid, row, [
        caption("lbl_collectiveLock", "Collective lock", COLLECTIVE_LOCK_HELP, 5),
        check("cb_collectiveLock"),
        caption("lbl_cyclicLock", "Cyclic disabled", CYCLIC_LOCK_HELP),
        check("cb_cyclicLock"),
        caption("lbl_levelBeforeTurn", "Level before turnaround", LEVEL_BEFORE_TURN_HELP),
        check("cb_levelBeforeTurn"),
        caption("lbl_boostPitch", "Boost Pitch", BOOST_PITCH_HELP),
        boost_pitch,
        caption("lbl_boostTime", "Boost time", BOOST_TIME_HELP),
        boost_time,
        caption("lbl_attitudeTilt", "Maximum tilt", TILT_HELP),
        tilt,
        spacer(names("horizontalSpacer"), "h", "Expanding", 40, 20)])
    return block


# label, help, spin box, bar, bar size kind
GAINS = [
    ("lbl_cyclicGain", "Cyclic gain", CYCLIC_GAIN_HELP, "sb_cyclicGain", "progressBar_2", 18),
    ("lbl_cyclicFeedForward", "Cyclic Feed Forward", FEED_FORWARD_HELP, "sb_cyclicFeedForward",
     "progressBar", 0),
    ("lbl_tailGyroGain", "Tail gyro gain", TAIL_GAIN_HELP, "sb_tailGyroGain", "progressBar_3", 0),
    ("lbl_tailGyroDynamic", "Tail gyro response", TAIL_RESPONSE_HELP, "sb_tailGyroDynamic",
     "progressBar_4", 0),
    ("lbl_attitudeGain", "AttitudeControl gain", ATTITUDE_GAIN_HELP, "sb_attitudeGain",
     "progressBar_13", None),
]


def bank_switching(names):
    block = Widget("QFrame", "frm_bankSwitch_fm_1").policy("Preferred", "Fixed")
    grid = block.set_layout(layout("QGridLayout", "gridLayout_40", horizontal_spacing=10,
                                   vertical_spacing=7, margins=(0, 0, 0, None))).layout
    bar = frame("frame_63").flag("enabled", True).policy("Preferred", "Minimum")
    bar.min_size(0, 25).max_size(height=100).style(block_title_bar_style(buttons=True))
    bar_layout = bar.set_layout(layout("QFormLayout", "formLayout_2", horizontal_spacing=20,
                                       vertical_spacing=6, margins=(7, 5, 9, 5))).layout
    bar_layout.prop("formAlignment", flags("Qt::AlignLeft", "Qt::AlignVCenter"))
    title = label("label_200").flag("enabled", True).policy("Expanding", "Preferred")
    bar_layout.add(title.font(font(**BLOCK_TITLE_KERNING_FONT)).text("Bank switching"), 0, 0)
    activate = Widget("QPushButton", "pb_activateBankSwitch").flag("enabled", True)
    activate.min_size(60, 20).max_size(60).font(font(**SMALL_BUTTON_FONT)).text("Activate")
    bar_layout.add(activate, 0, 1)
    grid.add(bar, 0, 0, 1, 2)

    gains = frame("fmr_bankSwitchParameters_fm_1").flag("enabled", True)
    gain_grid = gains.set_layout(layout("QGridLayout", "gridLayout_61", horizontal_spacing=15,
                                        vertical_spacing=5, margins=(0, 0, 0, 0))).layout
    for row, (caption, text, help_text, spin_box_name, bar_name, height) in enumerate(GAINS):
        gain_grid.add(label(caption).flag("enabled", True).text(text).tooltip(help_text)
                      .number("indent", 10), row, 0)
        gain = Widget("QSpinBox", spin_box_name).flag("enabled", True).number("maximum", 100)
        gain_grid.add(gain.number("value", 50), row, 1)
        progress = Widget("QProgressBar", bar_name).flag("enabled", True)
        if height is not None:
            progress.policy("Preferred", "Fixed").min_size(240, height).max_size(240, 18)
        gain_grid.add(progress.number("value", 50).flag("textVisible", False), row, 2)
        if row == 1:
            gain_grid.add(spacer(names("horizontalSpacer"), "h", "Expanding", 575, 17), 1, 3)
    deactivated = label("lbl_attitudeDeactivated_fm_1").flag("enabled", True)
    gain_grid.add(deactivated.text("AttitudeControl uses separate channel!")
                  .number("indent", 0), 4, 3)
    grid.add(gains, 1, 0)
    return block



HELP_B_LATER_BANKS = HELP.format(
    'You can choose between different control behaviors/control styles for your helicopter. '
    'This includes the maximum rotation rate of the helicopter as well as how sensitive TYRLIN '
    'PLUS will react to stick inputs for aileron, elevator and rudder around the stick centre '
    '(Stick expo).')
BOOST_TOOLTIPS = ["0", "7", "15", "24", "34"]


class LaterBank:
    """The names and orders in which the pages of banks 2 and 3 differ."""

    def __init__(self, number, **names):
        self.number = number
        self.suffix = f"_{number}"
        self.__dict__.update(names)

    def layout_name(self, key):
        """Bank 3 names its cell layouts; bank 2 leaves them free."""
        return self.cell_layouts.get(key) or self.names("horizontalLayout")


BANK_2 = LaterBank(
    2, page_layout="formLayout_10", box="frmParameterOverviewBox_2", box_layout="gridLayout_49",
    header="frmParameterOverviewHeader_3", header_layout="gridLayout_25", logo="label_75",
    title="lblParameterOverviewHeader_3", heading="Parameters - Bank 2 ",
    notice="frm_paramsBank2NotAccessible", notice_layout="gridLayout_59", warning="label_137",
    notice_label="lbl_paramsBank2NotAccessible", content="frmParameterOverviewContent_3",
    grid="gridLayout_26", footnote="label_83", lower="frmParameterOverviewContent_4",
    lower_layout="verticalLayout_12", caption="label_141",
    lights=[("frame_52", "label_173"), ("frame_88", "label_175"), ("frame_51", "label_172"),
            ("frame_86", "label_174"), ("frame_89", "label_176"), ("frame_90", "label_177")],
    titles=["label_135", "label_123", "label_148", "label_147", "label_144", "label_150",
            "label_81", "label_79"],
    pitch_title_frame="frame_116",
    pitch_frames=["frmParameterOverviewJ1_2", "frmParameterOverviewJ2_2",
                  "frmParameterOverviewJ3_2"],
    pitch_buttons=["radioButton_4", "radioButton_5", "radioButton_6"],
    group_order="LDCBFGHM",
    member_orders={"L": [4, 3, 2, 0, 5, 1], "D": [1, 2, 5, 3, 4], "C": [5, 2, 4, 1, 3],
                   "B": [2, 1, 4, 3, 5], "F": [4, 3, 5, 1, 2], "G": [2, 5, 3, 1, 4],
                   "H": [3, 1, 2, 5, 4], "M": [0, 2, 1]},
    special="frame_67", special_layout="gridLayout_43", special_bar="frame_69",
    special_bar_layout="horizontalLayout_134", special_title="label_189",
    switching_layout="gridLayout_51", switching_bar="frame_71",
    switching_bar_layout="gridLayout_52", switching_title="label_206",
    gain_rows=[1, 2, 4, 5, 6],
    bars=["progressBar_8", "progressBar_7", "progressBar_5", "progressBar_6", "progressBar_14"],
    cell_layouts={})

BANK_3 = LaterBank(
    3, page_layout="formLayout_9", box="frmParameterOverviewBox_3", box_layout="gridLayout_50",
    header="frmParameterOverviewHeader_4", header_layout="gridLayout_29", logo="label_151",
    title="lblParameterOverviewHeader_4", heading="Parameters - Bank 3",
    notice="frm_paramsBank3NotAccessible", notice_layout="gridLayout_58", warning="label_71",
    notice_label="lbl_paramsBank3NotAccessible", content="frmParameterOverviewContent_5",
    grid="gridLayout_32", footnote="label_198", lower="frmParameterOverviewContent_6",
    lower_layout="verticalLayout_14", caption="label_184",
    lights=[("frame_96", "label_179"), ("frame_99", "label_181"), ("frame_95", "label_178"),
            ("frame_97", "label_180"), ("frame_100", "label_182"), ("frame_101", "label_183")],
    titles=["label_156", "label_154", "label_192", "label_191", "label_188", "label_194",
            "label_197", "label_196"],
    pitch_title_frame="frame_117",
    pitch_frames=["frame_104", "frame_102", "frame_103"],
    pitch_buttons=["radioButton_7", "radioButton_8", "radioButton_9"],
    group_order="LBCDGFHM",
    member_orders={"L": [4, 1, 3, 2, 0, 5], "B": [5, 4, 3, 1, 2], "C": [4, 3, 2, 1, 5],
                   "D": [5, 2, 1, 4, 3], "G": [3, 2, 4, 5, 1], "F": [5, 2, 3, 1, 4],
                   "H": [3, 1, 2, 5, 4], "M": [2, 0, 1]},
    special="frame_76", special_layout="gridLayout_56", special_bar="frame_77",
    special_bar_layout="horizontalLayout_135", special_title="label_221",
    switching_layout="gridLayout_53", switching_bar="frame_75",
    switching_bar_layout="gridLayout_54", switching_title="label_207",
    gain_rows=[2, 3, 5, 6, 7],
    bars=["progressBar_12", "progressBar_11", "progressBar_9", "progressBar_10",
          "progressBar_15"],
    cell_layouts={
        "light3": "horizontalLayout_251", "light4": "horizontalLayout_254",
        "light5": "horizontalLayout_250", "light6": "horizontalLayout_252",
        "light7": "horizontalLayout_256", "light8": "horizontalLayout_260",
        "B0": "horizontalLayout_266", "C0": "horizontalLayout_265", "D0": "horizontalLayout_274",
        "F0": "horizontalLayout_283", "G0": "horizontalLayout_281", "H0": "horizontalLayout_293",
        "J0": "horizontalLayout_303", "title8": "horizontalLayout_322",
        "B1": "horizontalLayout_261", "B2": "horizontalLayout_259", "B3": "horizontalLayout_258",
        "B4": "horizontalLayout_257", "B5": "horizontalLayout_255",
        "C1": "horizontalLayout_267", "C2": "horizontalLayout_262", "C3": "horizontalLayout_263",
        "C4": "horizontalLayout_264", "C5": "horizontalLayout_268",
        "D1": "horizontalLayout_269", "D2": "horizontalLayout_270", "D3": "horizontalLayout_273",
        "D4": "horizontalLayout_272", "D5": "horizontalLayout_271",
        "F1": "horizontalLayout_284", "F2": "horizontalLayout_285", "F3": "horizontalLayout_286",
        "F4": "horizontalLayout_282", "F5": "horizontalLayout_287",
        "G1": "horizontalLayout_291", "G2": "horizontalLayout_290", "G3": "horizontalLayout_289",
        "G4": "horizontalLayout_294", "G5": "horizontalLayout_288",
        "H1": "horizontalLayout_292", "H2": "horizontalLayout_296", "H3": "horizontalLayout_297",
        "H4": "horizontalLayout_302", "H5": "horizontalLayout_300",
        "L0": "horizontalLayout_312", "L5": "horizontalLayout_295", "L1": "horizontalLayout_310",
        "L2": "horizontalLayout_298", "L3": "horizontalLayout_299", "L4": "horizontalLayout_301",
        "M1": "horizontalLayout_311", "M2": "horizontalLayout_308", "M3": "horizontalLayout_309",
    })

# letter, grid row, button stem, values, captions, tooltips of the form (None: none),
# translated tooltips, custom cell control
LATER_ROWS = {
    "B": (1, "rbParameterControlBehavior", [0, 1, 2, 3, 4],
          [caption for caption, _, _ in CONTROL_STYLES], None,
          [tip for _, _, tip in CONTROL_STYLES], "link:customControlBehavior"),
    "C": (2, "rbParameterSwashPitchingUp", [35, 42, 50, 58, 65], LEVELS, "values", None,
          "sbParameterSwashPitchingUpCustomVal"),
    "D": (3, "rbParameterTailHeadlinglockGain", [50, 64, 78, 92, 106], LEVELS, "values", None,
          "sbParameterTailHeadinglockGainCustomVal"),
    "F": (4, "rbParameterTailZizeZod", [0, 1, 2, 3, 4],
          [caption for caption, _, _ in PRECOMPENSATIONS], None,
          [tip for _, _, tip in PRECOMPENSATIONS], "link:customZizeZod"),
    "G": (5, "rbParameterCyclicResponse", [0, 8, 14, 26, 50], RESPONSES, "values", None,
          "sbParameterCyclicResponseCustomVal"),
    "H": (6, "rbParameterPitchBoost", [0, 4, 8, 15, 30], BOOSTS, BOOST_TOOLTIPS, None,
          "sbParameterPitchBoostCustomVal"),
}
LATER_TITLES = [("<b>Control style</b>", None), ("<b>Speed flight stability</b>", HELP_C),
                ("<b>Rudder rate consistency</b>", HELP_D),
                ("<b>Torque precompensation</b>", HELP_F), ("<b>Cyclic response</b>", HELP_G),
                ("<b>Pitch boost</b>", HELP_H)]


def build_bank_2(page, family):
    build_later_bank(page, BANK_2, family)


def build_bank_3(page, family):
    build_later_bank(page, BANK_3, family)


def build_later_bank(page, bank, family):
    bank.names = Names(f"bank{bank.number}_")
    box, box_grid = boxed_page(page, "QFormLayout", bank.page_layout, bank.box, "QGridLayout",
                               bank.box_layout, enabled=True)

    box_grid.add(titled_header(bank.header, bank.header_layout, bank.logo, pictures.LOGO,
                               bank.title, bank.heading)[0], 0, 0)
    box_grid.add(notice_frame(bank.notice, bank.notice_layout, bank.warning, bank.notice_label,
                              "Bank switching disabled!", pictures.WARNING), 1, 0)

    content = Widget("QFrame", bank.content).flag("enabled", False)
    content.style(box_content_style(bank.content))
    grid = content.set_layout(layout("QGridLayout", bank.grid, spacing=1,
                                     margins=(0, 0, 0, None))).layout
    later_menu_grid(Grid(grid, bank.names, family), bank)
    box_grid.add(content, 2, 0)
    footnote = label(bank.footnote).text("* default setting\n")
    box_grid.add(footnote.align("Qt::AlignLeft", "Qt::AlignVCenter"), 3, 0)

    lower = frame(bank.lower).flag("enabled", False).style(lower_content_style())
    blocks = lower.set_layout(layout("QVBoxLayout", bank.lower_layout, spacing=20)).layout
    blocks.add(later_special_parameters(bank, family.special_rows[bank.number]))
    blocks.add(later_bank_switching(bank))
    box_grid.add(lower, 4, 0)


def later_cell(grid, bank, key, frame_name, row, column, control, margins=(5, 0, 5, 0)):
    widget = cell(frame_name, bank.layout_name(key), control, margins=margins)
    widget.policy("Preferred", "Preferred").min_size(0, 0).max_size()
    return grid.add(widget, row, column)


def later_menu_grid(grid, bank):
    grid.add(status_caption(bank.caption, "Status-LED", minimum_indent=True), 0, 0, 1, 3)
    for (column, picture, tooltip), (frame_name, label_name) in zip(LIGHTS, bank.lights):
        if column == 3:
            settings = dict(min_width=150, max_width=135 if bank.number == 2 else None)
        else:
            settings = dict(min_width=0, max_width=QWIDGETSIZE_MAX)
        light_cell, light = status_cell(frame_name, bank.layout_name(f"light{column}"),
                                        label_name, picture, tooltip, **settings)
        if column == 3:
            if bank.number == 3:
                light_cell.max_size()
            if bank.number in grid.family.sized_first_lights:
                light.min_size(0, 0).max_size()
        grid.add(light_cell, 0, column)

    for letter in bank.group_order:
        if letter == "L":
            later_attitude_mode(grid, bank)
        elif letter == "M":
            later_attitude_pitch(grid, bank)
        else:
            later_option_row(grid, bank, letter)


def later_option_row(grid, bank, letter):
    row, stem, values, captions, form_tooltips, translated, custom = LATER_ROWS[letter]
    caption, help_text = LATER_TITLES[row - 1]
    grid.add(row_title(bank.titles[row - 1], caption, help_text or HELP_B_LATER_BANKS),
             row, 0, 1, 3)
    if custom.startswith("link:"):
        control = link_label(f"lblParameterOverview{letter}Custom{bank.suffix}", custom[5:])
    else:
        control = custom_spin_box(custom + bank.suffix)
    later_cell(grid, bank, f"{letter}0", f"frmParameterOverview{letter}0{bank.suffix}", row, 3,
               control)
    for number_ in bank.member_orders[letter]:
        index = number_ - 1
        button = radio(f"{stem}{number_}{bank.suffix}", captions[index], values[index],
                       f"btnGrpParameterOverview{letter}_fm{bank.number}")
        if form_tooltips == "values":
            button.tooltip(str(values[index]), notr=True)
        elif form_tooltips:
            button.tooltip(form_tooltips[index], notr=True)
        elif translated and translated[index]:
            button.tooltip(translated[index])
        later_cell(grid, bank, f"{letter}{number_}",
                   f"frmParameterOverview{letter}{number_}{bank.suffix}", row, 3 + number_,
                   button)


def later_attitude_mode(grid, bank):
    title = label(bank.titles[6]).text("<b>AttitudeControl mode</b>").tooltip("")
    grid.add(title.number("margin", 5), 7, 0, 1, 3)
    modes = {suffix: mode for mode in ATTITUDE_MODES for suffix in [mode[2]]}
    for suffix in bank.member_orders["L"]:
        column, frame_value, _, value, caption, tooltip = modes[suffix]
        button = radio(f"rbParameterAttitudeControl{suffix}{bank.suffix}", caption, value,
                       f"btnGrpParameterOverviewL_fm{bank.number}", tooltip, notr=True)
        if value == 0:
            button.policy("Minimum", "Fixed").min_size(0, 0).max_size()
        option = later_cell(grid, bank, f"L{suffix}",
                            f"frmParameterOverviewL{suffix}{bank.suffix}", 7, column, button,
                            margins=(5, 0, 0, 0))
        grid.family.cell_value(option, frame_value)


def later_attitude_pitch(grid, bank):
    title_frame = frame(bank.pitch_title_frame)
    box = title_frame.set_layout(layout("QHBoxLayout", bank.layout_name("title8"),
                                        margins=(0, 0, 0, 0))).layout
    box.add(label(bank.titles[7]).text("<b>AttitudeControl pitch</b>").tooltip("")
            .number("margin", 5))
    grid.add(title_frame, 8, 0, 1, 3)
    pitch = custom_spin_box(f"sb_attitudePitch_fm{bank.number}", enabled=False, step=5)
    grid.family.cell_value(later_cell(grid, bank, "J0", f"frmParameterOverviewJ0{bank.suffix}",
                                      8, 3, pitch), 0)
    for index in bank.member_orders["M"]:
        value = (30, 50, 70)[index]
        button = radio(bank.pitch_buttons[index], f"{value}%", value,
                       f"btnGrpParameterOverviewM_fm{bank.number}", cursor=None)
        option = later_cell(grid, bank, f"M{index + 1}", bank.pitch_frames[index], 8,
                            4 + 2 * index, button)
        option.frame_shape().dynamic("autohide", boolean(True))


def later_special_parameters(bank, row):
    number_ = bank.number
    block = frame(bank.special)
    grid = block.set_layout(layout("QGridLayout", bank.special_layout, horizontal_spacing=10,
                                   vertical_spacing=5, margins=(0, 0, 0, 0))).layout
    bar = frame(bank.special_bar).style(block_title_bar_style())
    bar.set_layout(layout("QHBoxLayout", bank.special_bar_layout)).layout.add(
        label(bank.special_title).font(font(**BLOCK_TITLE_FONT))
        .text("AttitudeControl special parameters"))
    grid.add(bar, 0, 0, 1, row.band_span)

    def caption(name, text, help_text, indent=10, enabled=None):
        widget = label(f"{name}{bank.suffix}")
        if enabled is not None:
            widget.flag("enabled", enabled)
        widget.text(text)
        if help_text:
            widget.tooltip(help_text)
        return widget.number("indent", indent)

    def check(name):
        return Widget("QCheckBox", f"{name}{bank.suffix}").text("")

    boost_pitch, boost_time, tilt = special_spin_boxes(
        number_, f"sb_attitudeTilt{bank.suffix}", row, tilt_tooltip="" if number_ == 2 else None)
    place_special_row(grid, row, [
        caption("lbl_collectiveLock", "Collective lock", COLLECTIVE_LOCK_HELP, 5),
        check("cb_collectiveLock"),
        caption("lbl_cyclicLock", "Cyclic disabled", CYCLIC_LOCK_HELP),
        check("cb_cyclicLock"),
        # the bank-3 caption of this check box has no help text
        caption("lbl_levelBeforeTurn", "Level before turnaround",
                LEVEL_BEFORE_TURN_HELP if number_ == 2 else None),
        check("cb_levelBeforeTurn"),
        caption("lbl_boostPitch", "Boost Pitch", BOOST_PITCH_HELP, enabled=False),
        boost_pitch,
        caption("lbl_boostTime", "Boost time", BOOST_TIME_HELP, enabled=False),
        boost_time,
        caption("lbl_attitudeTilt", "Maximum tilt", TILT_HELP),
        tilt,
        spacer(bank.names("horizontalSpacer"), "h", "Expanding", 40, 20)])
    return block


def later_bank_switching(bank):
    number_ = bank.number
    block = Widget("QFrame", f"frm_bankSwitch_fm_{number_}").policy("Preferred", "Fixed")
    grid = block.set_layout(layout("QGridLayout", bank.switching_layout, horizontal_spacing=10,
                                   vertical_spacing=5, margins=(0, 0, 0, None))).layout
    bar = frame(bank.switching_bar).policy("Preferred", "Minimum").min_size(0, 25)
    bar.max_size(height=100).style(block_title_bar_style())
    title = label(bank.switching_title).policy("Expanding", "Preferred")
    bar.set_layout(layout("QGridLayout", bank.switching_bar_layout, spacing=6,
                          margins=(9, 1, 9, 1))).layout.add(
        title.font(font(**BLOCK_TITLE_KERNING_FONT)).text("Bank switching"), 0, 0)
    grid.add(bar, 0, 0, 1, 5)

    for index, (row, (caption, text, help_text, spin_box_name, _, _), bar_name) in enumerate(
            zip(bank.gain_rows, GAINS, bank.bars)):
        if caption == "lbl_attitudeGain":
            caption_name, spin_box_name = f"{caption}_fm{number_}", f"{spin_box_name}_fm{number_}"
        else:
            caption_name, spin_box_name = caption + bank.suffix, spin_box_name + bank.suffix
        grid.add(label(caption_name).text(text).tooltip(help_text).number("indent", 10), row, 0)
        gain = Widget("QSpinBox", spin_box_name).number("maximum", 100).number("value", 50)
        grid.add(gain, row, 1)
        progress = Widget("QProgressBar", bar_name)
        if index < 4:
            progress.policy("Preferred", "Fixed").min_size(240, 18).max_size(240, 18)
        grid.add(progress.number("value", 50).flag("textVisible", False), row, 2, 1, 2)
        if index == 0:
            grid.add(spacer(bank.names("horizontalSpacer"), "h", "Expanding", 40, 20), row, 4)
    deactivated = label(f"lbl_attitudeDeactivated_fm_{number_}")
    grid.add(deactivated.text("AttitudeControl uses separate channel!").number("indent", 0),
             bank.gain_rows[-1], 4)
    return block
