"""Basic set-up page: the unit's setup menu, points A to N, with the setup wizard."""

from blocks import (adjust_button, box_content_style, boxed_page, cell, frame, label, layout,
                    letter_label, notice_frame, option_button, row_title, spacer, status_caption,
                    status_cell, titled_header, wizard_button_style, yellow_frame_style,
                    BOLD_FONT, Names)
from formgen import QWIDGETSIZE_MAX, Widget, boolean, font, number, size, string
import pictures

HELP = '<html><div style="width: 100px;">{}</div></html>'
OPTION_HELP = "<html><div>{}</div></html>"
NOT_ACCESSIBLE = ('Not accessible during initialization phase. Perform "Control Setup" when '
                  'device does not recognize receiver!')
MOVE_STICK = "Move stick to max. position! Check Status LED."

HELP_A = HELP.format(
    'TYRLIN PLUS can be mounted in nearly all possible <b>orientations</b>. The only restriction '
    'is that the main connection terminal must point in or against flying direction and the '
    'egdes of the device must be parallel to the rotation axis of the helicopter.')
HELP_B = HELP.format(
    'To get the best performance the <b>Servo frequency</b> (pulse rate) of the swashplate '
    'servos should be as high as the servos allow. Reduce it immediately if the receiver power '
    'supply draws unusually much current or if the servos get hot. When a servo allows a higher '
    'frequency than TYRLIN PLUS offers, select the closest lower frequency. A lower frequency is '
    'always possible; only too high a frequency can damage a servo.')
HELP_C = HELP.format(
    'Choose the correct pulse length for the rudder servo‘s center position. Note that almost '
    'all commercially available servos have the center position somewhere in between 1500 and '
    '1520 μs (the exact value is not important!). But there are a few special rudder servos on '
    'the market which use a reduced center position pulse length.')
HELP_D = HELP.format(
    'To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be as '
    'high as possible! Nevertheless, if you experience an unusual high power consumption of the '
    'receiver power supply or if the servos get hot you should immediately reduce the frequency. '
    'When using a servo that allows a higher frequency than TYRLIN PLUS offers please select the '
    'next lower frequency that is closest to the given frequency. Using a lower frequency is '
    'always possible. Only too high frequencies can damage the servo and/or will cause the servo '
    'to not work properly.<br />\n<br />\n<b>Note:</b> For technical reason going higher than '
    '333Hz is only possible with servos that use 760 us center pulse!')
HELP_E_F = HELP.format(
    'Set the best possible <b>Servo throw for your tail rotor</b> for each direction. Use the '
    'rudder stick to move the servo.<br />\n<br />\nMake sure the stick moves the servo in the '
    'correct direction! Use the servo reverse function of your transmitter to reverse control '
    'direction if necessary.<br />\n<br />\n <b>In the next step</b> check if moving the stick '
    'is indicated correctly in the display: When moving the stick (and servo) to the right, the '
    'label "right" should show up . Moving the stick to the left it should show "left". '
    '<b>Change the rudder direction in the software if the labeling does not match your stick '
    'direction!</b><br />\n<br />Note: The optimum throw is determined by the maximum possible '
    'control travel of the tail mechanism or based on the maximum allowed angle of attack of the '
    'tail rotor blades that will not lead to an aerodynamic stall of the blades!')
HELP_G = HELP.format(
    'Choose the <b>Swash mixing</b> that your helicopter needs: the electronic mixer that '
    'matches the arrangement of the swashplate servos, or "no mixing" when the helicopter has a '
    'mechanical mixer. Click "Customize" for special mixing, such as the virtual swash phasing '
    'of scale helicopters.')
HELP_H = HELP.format(
    'Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out '
    'perfectly by default. At this setup step you can <b>Fine trim</b> every single servo‘s '
    'center position electronically. After trimming the servos make sure the linkage rods going '
    'to the rotorhead are adjusted properly so that the swashplate is leveled centered on the '
    'main shaft and the blade grips have 0 degrees of pitch.')
HELP_I = HELP.format(
    'Set the servo directions so that the servos move the swashplate up and down together when '
    'moving the collective pitch.')
HELP_J = HELP.format(
    'For best performance of the system you have to teach to TYRLIN PLUS the <b>Servo throw</b> '
    'of the helicopter mechanics. Align one rotorblade in parallel to the tail boom and measure '
    'the aileron pitch from the front. You can switch between measuring and neutral position '
    'using the button. Adjust the value until you get <b>exact 6.0° of pitch</b> in measuring '
    'position.<br />\n<br />\nThe labels on the right give some hint whether your helicopter has '
    'a well suited servo to pitch ratio. If it shows "not good", we highly recommend to change '
    'pitch ratio by moving the linkage balls on the servo arms closer to the center of the servo '
    'arm or to change the ratio of linkage connections on the swashplate (i. E. by using longer '
    'linkage balls on the swashplate outer ring).')
HELP_K = HELP.format(
    'In order to adjust the <b>Maximum negative and positive collective pitch</b> move the '
    'thrust stick on your transmitter all the way forward/backwards. The labeling should light '
    'up indicating the actual stick position. When the labeling is inverted (i. E. when moving '
    'the pitch to positive direction but "red/negative" lights up) reverse the pitch direction '
    'by clicking the appropriate button! When labeling does not light up at all, increase the '
    'stick throw/servo endpoint of thrust channel in the transmitter just until the label lights '
    'up. <b>Do not increase to much as this will create a stick deadzone at full stick '
    'deflection!</b>') + "\n"
HELP_L = HELP.format(
    'Move pitch to full positive / negative and carefully move aileron and elevator '
    'simultaneously to the endpoint. Increase / decrease the value to adjust the <b>Maximum '
    'possible tilting of the swashplate</b> for aileron and elevator and the maximum allowed '
    'servo movement. The servo deflection will be limited in a circular path.<br />\n<br />\nThe '
    'labels on the right will indicate whether the value is well suited for good performance of '
    'the flybarless system. If "not good" shows up you will only have very limited cyclic throw '
    'which will result in very limited performance of the system, i. E. you will only get slow '
    'rotation rates and the helicopter will pitch up in fast forward flight. In this case we '
    'highly recommend to get more cyclic throw, i. E. by reducing the maximum amount of '
    'collective pitch or changing servo arms in case the servo arms are the limiting '
    'factor.') + "\n"
HELP_M = HELP.format(
    'Move the cyclic sticks and check that the swashplate moves in the right direction; if not, '
    'reverse aileron or elevator in your transmitter. Then check that the labels on the right '
    'show the <b>Cyclic directions</b> of your sticks correctly and invert them with one of the '
    'four options if they do not.<br />\n<br />\nWhen you tilt the helicopter by hand the '
    'swashplate must always move against the tilt.')
HELP_N = HELP.format(
    'This menu point is only accessible in combination with a Single-Line receiver! The internal '
    '<b>Headspeed Governor</b> is used as throttle control in case your electric helicopter\'s '
    'speed controler does not have a governor function or when using a helicopter with '
    'combustion engine. The system measures the motor speed from an external sensor pickup or '
    'gets the motor speed from the speed controller and automatically adjust throttle when motor '
    'load changes so that the motor speed is maintained as constant as possible.')

MOUNTING = (' <table>\n <tr valign="middle">\n    <td><img style="float: left;" '
            'src=":/TYPlus/Resources/png/large/{}" /></td>\n    '
            '<td style="padding-left: 10px;">{}</td>\n  </tr>\n</table>{}')

# option-cell frame, column, radio button, caption, value, picture, description, ending
MOUNTINGS = {
    0: ("frmSetupOverviewA0", 3, "rbSetupMounting0", "hor./front*", "hor_front.png",
        "Device is mounted flat/horizontal,\nsticker on top, main pin socket\nis showing to the "
        "front", " "),
    1: ("frmSetupOverviewA1", 4, "rbSetupMounting1", "vertical/front", "vert_front.png",
        "Device is mounted vertical/upright,\nbutton up, main pin socket is\nshowing to the front",
        ""),
    2: ("frmSetupOverviewA2", 5, "rbSetupMounting2", "hor. inv./front", "hor_inv_front.png",
        "Device is mounted flat/horizontal,\nsticker showing to ground, main\npin socket is "
        "showing to the front", "\n"),
    3: ("frmSetupOverviewA3", 6, "rbSetupMounting3", "vert. inv./front", "vert_inv_front.png",
        "Device is mounted vertical/upright,\nbutton down, main pin socket is\nshowing to the "
        "front", ""),
    4: ("frmSetupOverviewA4", 7, "rbSetupMounting4", "hor./rear", "hor_rear.png",
        "Device is mounted flat/horizontal,\nsticker on top, main pin socket\nis showing to the "
        "rear", ""),
    5: ("frmSetupOverviewA5", 8, "rbSetupMounting5", "vertical/rear", "vert_rear.png",
        "Device is mounted vertical/upright,\nbutton up, main pin socket is\nshowing to the rear",
        ""),
    6: ("frmSetupOverviewA6", 9, "rbSetupMounting6", "hor. inv./rear", "hor_inv_rear.png",
        "Device is mounted flat/horizontal,\nsticker showing to ground, main\npin socket is "
        "showing to the rear", ""),
    7: ("frmSetupOverviewA7", 10, "rbSetupMounting7", "vert. inv./rear", "vert_inv_rear.png",
        "Device is mounted vertical/upright,\nbutton down, main pin socket is\nshowing to the "
        "rear", ""),
}
MOUNTING_ORDER = [2, 6, 7, 4, 0, 5, 1, 3]

SUITABLE_FOR_ANY = OPTION_HELP.format("Suitable for any servo.")

# In the order the buttons join their groups: frame, column, button, caption, value, tooltip
SWASH_FREQUENCIES = [
    ("frmSetupOverviewB2", 6, "rbSetupSwashFrequ2", "65 Hz", 65,
     OPTION_HELP.format("Can be used with most analogue servos.")),
    ("frmSetupOverviewB4", 8, "rbSetupSwashFrequ4", "165 Hz", 165,
     OPTION_HELP.format("Only use with digital servos that allow high update rate.")),
    ("frmSetupOverviewB1", 5, "rbSetupSwashFrequ1", "50 Hz*", 50, SUITABLE_FOR_ANY),
    ("frmSetupOverviewB5", 9, "rbSetupSwashFrequ5", "200 Hz", 200,
     OPTION_HELP.format("Only use with high performance digital servos.")),
    ("frmSetupOverviewB3", 7, "rbSetupSwashFrequ3", "120 Hz", 120,
     OPTION_HELP.format("Can be used with most digital servos.")),
]
TAIL_PULSES = [
    ("frmSetupOverviewC1", 5, "rbSetupTailPulse1", "760 us", 760, OPTION_HELP.format(
        "Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, "
        "XServo 980BLHV and other (see servo data sheet).")),
    ("frmSetupOverviewC2", 7, "rbSetupTailPulse2", "960 us", 960,
     OPTION_HELP.format("Logictec LTS gyro servos.")),
    ("frmSetupOverviewC3", 9, "rbSetupTailPulse3", "1520 us*", 1520,
     OPTION_HELP.format("Industry standard for 99% of all servo types and brands.")),
]
TAIL_FREQUENCIES = [
    ("frmSetupOverviewD3", 7, "rbSetupTailFrequ3", "270 Hz", 270,
     OPTION_HELP.format("Use with high-speed digital gyro servos.")),
    ("frmSetupOverviewD2", 6, "rbSetupTailFrequ2", "165 Hz", 165,
     OPTION_HELP.format("Can be used with most digital gyro servos.")),
    ("frmSetupOverviewD1", 5, "rbSetupTailFrequ1", "50 Hz*", 50, SUITABLE_FOR_ANY),
    ("frmSetupOverviewD5", 9, "rbSetupTailFrequ5", "560 Hz", 560, OPTION_HELP.format(
        "Can only be used in combination with special high-speed gyro servos and 760µs center "
        "pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).")),
    ("frmSetupOverviewD4", 8, "rbSetupTailFrequ4", "333 Hz", 333,
     OPTION_HELP.format("Only use with high performance digital gyro servos.")),
]
MIXER_ROW = ('\t<tr><th>Servo {}</th><td><div align="center">{}°</div></td>'
             '<td><div align="center">{}%</div></td></tr>\n')
MIXER_HEAD = "\t<tr><th></th><th>Angle</th><th>Ratio</th></tr>\n"
MIXER_TABLE = ('<div style="white-space: nowrap;">\n<table style="margin:5px;" border="1" '
               'cellpadding="3" cellspacing="0">\n' + MIXER_HEAD)
SWASH_MIXERS = [
    ("frmSetupOverviewH1", 5, "rbSetupSwashMixer1", "no mixing", 0, OPTION_HELP.format(
        "No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one "
        "function.")),
    ("frmSetupOverviewH2", 6, "rbSetupSwashMixer2", "90° (3/4 servos)", 1,
     MIXER_TABLE + MIXER_ROW.format("CH1", 0, "100,0") + MIXER_ROW.format("CH2", 90, "100,0")
     + MIXER_ROW.format("CH3", 270, "100,0") + MIXER_ROW.format("CH7", 180, "100,0")
     + "</table></div>"),
    ("frmSetupOverviewH3", 7, "rbSetupSwashMixer3", "120°*", 2,
     MIXER_TABLE + MIXER_ROW.format("CH1", 0, "100,0") + MIXER_ROW.format("CH2", 120, "100,0")
     + MIXER_ROW.format("CH3", 240, "100,0")[:-1] + "</table></div>"),
    ("frmSetupOverviewH5", 9, "rbSetupSwashMixer5", "135°/140°(1:1)", 4,
     '<html><p>\n<table align="center" border="1" cellpadding="3" cellspacing="0">\n'
     + MIXER_HEAD + MIXER_ROW.format("CH1", 0, "100,0") + MIXER_ROW.format("CH2", 135, "141,4")
     + MIXER_ROW.format("CH3", 225, "141,4") + "</table></p>\n<p>Use this if the swashplate has "
     "equal servo throw ratio between aileron and elevator. Often this is also considered as "
     "140° swashplate but in fact the angle is not 140°.</p></html>"),
]
GOVERNOR_NOTE = ("<br />\n<br />\n<b>Note:</b> RPM Governor function can only be used with "
                 "Single-Line receivers and is not applicable with Standard type receivers.")
GOVERNOR_TYPES = [
    ("frmSetupOverviewN_Electro", 7, "rbSetupGovType_E", "electric heli", 1, OPTION_HELP.format(
        "Enables RPM governing for helicopters with electric motor and speed controller. RPM "
        "signal is sent from ESC or brushless phase sensor to TYRLIN'S RPM input. ESC must "
        "provide linear throttle output and mustn't use any soft start or governor mode."
        + GOVERNOR_NOTE)),
    ("frmSetupOverviewN_Nitro", 9, "rbSetupGovType_N", "nitro/gas heli", 2, OPTION_HELP.format(
        "Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic "
        "or optical sensor may be used. Connect the sensor to TYRLIN'S RPM input."
        + GOVERNOR_NOTE)),
    ("frmSetupOverviewN_off", 5, "rbSetupGovType_noGov", "Governor off*", 0,
     OPTION_HELP.format("Not using the internal RPM Governor.")),
]

# column, frame, picture label, picture, tooltip, frame settings, label settings
STATUS_LIGHTS = [
    (3, "frame_2", "label_78", pictures.LED_OFF, "off", dict(min_width=120),
     dict(label_min_width=100)),
    (4, "frame_24", "label_11", pictures.LED_PURPLE_FLASHING, "purple flashing",
     dict(min_width=110, shape=("NoFrame", "Raised")), dict(label_margin=None)),
    (5, "frame_3", "label_16", pictures.LED_PURPLE, "purple", {}, {}),
    (6, "frame_4", "label_17", pictures.LED_RED_FLASHING, "red flashing", {}, {}),
    (7, "frame_5", "label_19", pictures.LED_RED, "red", {}, {}),
    (8, "frame_6", "label_23", pictures.LED_BLUE_FLASHING, "blue flashing",
     dict(min_width=170, max_width=170), {}),
    (9, "frame_7", "label_24", pictures.LED_BLUE, "blue", {}, {}),
    (10, "frame_17", "label_5", pictures.LED_RED_BLUE, "red/blue",
     dict(min_width=110, shape=("NoFrame", "Plain")), dict(label_margin=None)),
]

CUSTOM_MARGINS = (5, 0, 5, 0)
WIDE = 170


class Page:
    def __init__(self, grid, family):
        self.grid = grid
        self.family = family
        self.names = Names("basic")

    def add(self, widget, row, column, row_span=1, column_span=1):
        self.grid.add(widget, row, column, row_span, column_span)
        return widget

    def layout_name(self):
        return self.names("horizontalLayout")

    def option(self, frame_name, row, column, control, shape=None, margins=(5, 0, 0, 0)):
        widget = cell(frame_name, self.layout_name(), control, margins=margins, shape=shape)
        if column == 8:
            widget.min_size(WIDE, 0).max_size(WIDE)
        return self.add(widget, row, column)

    def value_cell(self, frame_name, row, column, *controls, row_span=1, spacing=None):
        """A cell that holds no option: spin boxes, ratings, indicators."""
        widget = cell(frame_name, self.layout_name(), *controls, margins=CUSTOM_MARGINS,
                      spacing=spacing, shape=("NoFrame", "Raised"))
        return self.add(widget, row, column, row_span)

    def letter(self, name, text, row, row_span=1, **settings):
        return self.add(letter_label(name, text, **settings), row, 0, row_span)

    def title(self, frame_name, title, button, row, row_span=1):
        """A title frame over columns 1 and 2 with the title label and its button."""
        title_frame = frame(frame_name).number("lineWidth", 0)
        box = title_frame.set_layout(layout("QHBoxLayout", self.layout_name(),
                                            margins=(0, 0, 0, 0))).layout
        box.add(title)
        if button:
            box.add(button)
        return self.add(title_frame, row, 1, row_span, 2)

    def spacer(self, row, height):
        self.grid.add(spacer(self.names("verticalSpacer"), "v", "Fixed", 0, height), row, 6, 2, 1)


def radio(name, caption, value, group, tooltip=None, cursor="PointingHandCursor", enabled=None):
    button = option_button("QRadioButton", name, caption, value, group, cursor=cursor)
    if enabled is not None:
        button.flag("enabled", enabled)
    if tooltip is not None:
        button.tooltip(tooltip)
    return button


def spin_box(name, max_width=80, policy=None, cursor="ArrowCursor", accelerated=True,
             enabled=None):
    box = Widget("QSpinBox", name)
    if enabled is not None:
        box.flag("enabled", enabled)
    if policy:
        box.policy(*policy)
    box.min_size(60, 0)
    if max_width is not None:
        box.max_size(max_width)
    if cursor:
        box.cursor(cursor)
    if accelerated:
        box.flag("accelerated", True)
    return box.number("singleStep", 10)


def side_label(name, caption, enabled=True, policy=None, min_width=None, margin=0):
    side = label(name).flag("enabled", enabled)
    if policy:
        side.policy(*policy)
    if min_width is not None:
        side.min_size(min_width, 0)
    side.text(caption).align("Qt::AlignLeft", "Qt::AlignVCenter")
    if margin is not None:
        side.number("margin", margin)
    return side.number("indent", 0)


def centred(name, caption):
    return label(name).flag("enabled", True).text(caption).align("Qt::AlignCenter")


def fixed_button(name, caption, autohide=None, default_text=False):
    button = adjust_button(name, caption, default_text).min_size(60, 20).max_size(60, 20)
    if autohide is not None:
        button.dynamic("autohide", boolean(autohide))
    return button


def menu_button(name, policy=None):
    """The adjust buttons of points H to M: the pointing hand and "defaulttext"."""
    button = adjust_button(name, "Adjust", default_text=True).min_size(60, 0).max_size(60, 20)
    if policy:
        button.policy(*policy)
    return button.cursor("PointingHandCursor")


def move_stick_notice(frame_name, label_name, text, layout_name, line_width=True,
                      label_frame=False):
    notice = Widget("QFrame", frame_name).frame_shape().min_size(WIDE, 0).max_size(WIDE)
    if line_width:
        notice.number("lineWidth", 0)
    notice.dynamic("autohide", boolean(True))
    grid = notice.set_layout(layout("QGridLayout", layout_name, spacing=0,
                                    margins=(0, 0, 0, 0))).layout
    caption = label(label_name).max_size()
    if label_frame:
        caption.frame_shape("NoFrame", None).number("lineWidth", 0)
    caption.text(text).align("Qt::AlignCenter").flag("wordWrap", True)
    grid.add(caption, 0, 0)
    return notice


def build(page, family):
    """family: the FamilyCells of the form's family."""
    page.style("")
    box, box_grid = boxed_page(page, "QFormLayout", "formLayout_12", "frmSetupOverviewBox",
                               "QGridLayout", "gridLayout_44", vertical_spacing=18)

    box_grid.add(titled_header("frmSetupOverviewHeader", "gridLayout_19", "label_66",
                               pictures.LOGO, "lblSetupOverviewHeader", "Basic Setup")[0], 0, 0)
    box_grid.add(setup_wizard(), 1, 0)
    box_grid.add(notice_frame("frm_basicSetupNotAccessible", "gridLayout_42", "label_12",
                              "lbl_basicSetupNotAccessible", NOT_ACCESSIBLE, pictures.WARNING),
                 2, 0)

    content = Widget("QFrame", "frmSetupOverviewContent").flag("enabled", True)
    content.style(box_content_style("frmSetupOverviewContent"))
    grid = content.set_layout(layout("QGridLayout", "gridLayout_27", spacing=1,
                                     margins=(0, 0, 0, None))).layout
    menu_grid(Page(grid, family))
    box_grid.add(content, 3, 0)
    box_grid.add(spacer("spacerSetupOverview", "h", "Expanding", 0, 20), 3, 1)
    box_grid.add(label("label_47").text("* default setting\n"), 4, 0)


def setup_wizard():
    wizard = frame("frm_setupwizard")
    grid = wizard.set_layout(layout("QGridLayout", "gridLayout_62", horizontal_spacing=10,
                                    vertical_spacing=0, margins=(10, 0, 0, 0))).layout
    grid.add(label("lbl_setupwizard").font(font(**BOLD_FONT)).text("Setup Wizard"), 0, 0)
    start = adjust_button("pb_setupwizard", "Start").min_size(60, 20).max_size(60, 20)
    grid.add(start.style(wizard_button_style()), 0, 1)
    grid.add(spacer("spacerSetupWizard", "h", "Expanding", 40, 20), 0, 2)
    return wizard


def menu_grid(page):
    page.add(status_caption("label_8", "Status-LED"), 2, 0, 1, 3)
    for column, frame_name, label_name, picture, tooltip, frame_settings, label_settings in \
            STATUS_LIGHTS:
        frame_settings = dict(frame_settings)
        shape = frame_settings.pop("shape", None)
        settings = {**frame_settings, **label_settings,
                    **page.family.basic_lights.get(frame_name, {})}
        light_cell, _ = status_cell(frame_name, page.layout_name(), label_name, picture, tooltip,
                                    **settings)
        if shape:
            light_cell.frame_shape(*shape)
        page.add(light_cell, 2, column)

    tail_frequency(page)
    swash_frequency(page)
    cyclic_directions(page)
    rudder_limits_and_direction(page)
    orientation(page)
    tail_pulse(page)
    governor(page)
    collective_pitch(page)
    swash_mixing(page)
    servo_trim(page)
    servo_directions(page)
    cyclic_throw(page)
    servo_limit(page)


def choices(page, row, options, group, **settings):
    """The option cells of a row, by frame name."""
    cells = {}
    for frame_name, column, name, caption, value, tooltip in options:
        cells[frame_name] = page.option(frame_name, row, column,
                                        radio(name, caption, value, group, tooltip, **settings))
    return cells


def custom_value(page, frame_name, row, spin_box_widget):
    widget = cell(frame_name, page.layout_name(), spin_box_widget, margins=CUSTOM_MARGINS)
    page.add(widget, row, 3)


def tail_frequency(page):
    page.letter("label_28", "D", 7, min_height=25)
    page.title("frame_144", row_title("label_48", "<b>Rudder frequency</b>", HELP_D),
               fixed_button("pbAdjust_SetupMenu_D", "Next", autohide=True), 7)
    custom = spin_box("sbSetupTailFrequCustomVal", policy=("Preferred", "Fixed"))
    custom.prop("suffix", string(" Hz")).tooltip(
        "<html><b>Note:</b> Values higher than 333Hz only possible when using a servo with "
        "760µs center pulse!</div></html>")
    custom_value(page, "frmSetupOverviewD0", 7, custom)
    choices(page, 7, TAIL_FREQUENCIES, "btnGrpSetupOverviewD")


def swash_frequency(page):
    page.letter("label_25", "B", 5, min_height=25)
    page.title("frame_122", row_title("label_43", "<b>Swashplate frequency</b>", HELP_B),
               fixed_button("pbAdjust_SetupMenu_B", "Next", autohide=True), 5)
    custom = spin_box("sbSetupSwashFrequCustomVal").prop("suffix", string(" Hz")).tooltip("")
    custom_value(page, "frmSetupOverviewB0", 5, custom)
    for frame_name, column, name, caption, value, tooltip in SWASH_FREQUENCIES:
        button = radio(name, caption, value, "btnGrpSetupOverviewB", tooltip)
        if name == "rbSetupSwashFrequ1":
            button.style("")
        page.option(frame_name, 5, column, button)


def cyclic_directions(page):
    page.letter("label_40", "M", 19, row_span=2, min_height=52).max_size()
    title = row_title("label_59", "<b>Cyclic directions</b>", HELP_M).min_size(0, 0)
    title_frame = page.title("frame_154", title, menu_button("pbAdjust_SetupMenu_M"), 19, 2)
    title_frame.min_size(0, 0).max_size()
    page.spacer(19, 53)
    left = page.value_cell("frame_54", 19, 7,
                           centred("lbl_SetupOverviewM_left", "left / backwards"))
    left.flag("enabled", True).min_size(0, 25).max_size(height=25)
    left.dynamic("autohide", boolean(True)).dynamic("removestylesheet", boolean(True))
    page.add(move_stick_notice("frm_setupOverviewM_moveStick", "lbl_setupOverviewM_moveStick",
                               "Move sticks to max. position! Check Status LED.",
                               page.names("gridLayout")), 19, 8, 2)
    right = page.value_cell("frame_55", 19, 9,
                            centred("lbl_SetupOverviewM_right", "right / forwards"))
    right.flag("enabled", True).max_size(height=25)
    right.dynamic("autohide", boolean(True)).dynamic("removestylesheet", boolean(True))
    # in the order the buttons join their group
    for frame_name, column, name, caption, value in [
            ("frmSetupOverviewM2", 7, "rbSetupSwashSensorDir2", "nor | inv", 2),
            ("frmSetupOverviewM0", 10, "rbSetupSwashSensorDir0", "inv | inv", 3),
            ("frmSetupOverviewM1", 5, "rbSetupSwashSensorDir1", "inv | nor", 1),
            ("frmSetupOverviewM3", 9, "rbSetupSwashSensorDir3", "nor | nor*", 0)]:
        button = radio(name, caption, value, "btnGrpSetupOverviewM", enabled=False)
        button.policy("Preferred", "Preferred")
        option = page.option(frame_name, 20, column, button)
        if frame_name == "frmSetupOverviewM1":
            option.min_size(0, 25)


def travel_cell(page, frame_name, column, spin_box_widget, side):
    travel = page.value_cell(frame_name, 8, column, spin_box_widget, side)
    return travel.flag("enabled", True).dynamic("removestylesheet", boolean(True))


def rudder_limits_and_direction(page):
    letters = frame("frame_60")
    column = letters.set_layout(layout("QVBoxLayout", page.layout_name(), spacing=0,
                                       margins=(0, 0, 0, 0))).layout
    column.add(letter_label("label_4", "E", notr=True, margin=None))
    column.add(letter_label("label_20", "F", notr=True, margin=None))
    page.add(letters, 8, 0, 2)

    title_frame = frame("frame_58").policy("Preferred", "Preferred")
    box = title_frame.set_layout(layout("QHBoxLayout", page.layout_name(), spacing=0,
                                        margins=(0, 0, 0, 0))).layout
    titles = frame("frame_59")
    titles_box = titles.set_layout(layout("QVBoxLayout", page.layout_name(), spacing=0,
                                          margins=(0, 0, 0, 0))).layout
    titles_box.add(row_title("label_49", "<b>Rudder limits</b>", HELP_E_F))
    titles_box.add(row_title("label_50", "<b>Rudder direction</b>", HELP_E_F))
    box.add(titles)
    button = fixed_button("pbAdjust_SetupMenu_E", "Adjust", default_text=True)
    button.policy("Preferred", "Fixed").cursor("PointingHandCursor")
    box.add(button.flag("checkable", True).flag("checked", False))
    page.add(title_frame, 8, 1, 2, 2)

    page.spacer(8, 56)
    left = spin_box("sbTailTravelLeft", cursor=None, accelerated=False, enabled=True)
    left.flag("wrapping", False).style(yellow_frame_style())
    left.prop("specialValueText", string("")).prop("prefix", string(""))
    travel_cell(page, "frmSetupTailTravelLeft", 7, left,
                side_label("label_10", "left", policy=("Minimum", "Preferred"), min_width=27,
                           margin=None)).style("")
    page.add(move_stick_notice("frm_setupOverviewF_moveStick", "lbl_setupOverviewF_moveStick",
                               MOVE_STICK, page.names("gridLayout"), line_width=False,
                               label_frame=True), 8, 8, 2)
    right = spin_box("sbTailTravelRight", cursor=None, accelerated=False, enabled=True)
    travel_cell(page, "frmSetupTailTravelRight", 9, right,
                side_label("label_18", "right", policy=("Minimum", "Preferred"), min_width=27,
                           margin=None))
    page.option("frmSetupOverviewFNor", 9, 7,
                radio("rbSetupTailSensorNor", "normal*", 1, "btnGrpSetupOverviewF", enabled=False))
    page.option("frmSetupOverviewFRev", 9, 9,
                radio("rbSetupTailSensorRev", "inverted", -1, "btnGrpSetupOverviewF",
                      enabled=False))


def orientation(page):
    page.letter("label_6", "A", 4, first=True)
    page.title("frame_121", row_title("label_7", "<b>Device orientation</b>", HELP_A),
               fixed_button("pbAdjust_SetupMenu_A", "Next", autohide=True), 4)
    for value in MOUNTING_ORDER:
        frame_name, column, name, caption, picture, description, ending = MOUNTINGS[value]
        tooltip = MOUNTING.format(picture, description, ending)
        page.option(frame_name, 4, column,
                    radio(name, caption, value, "btnGrpSetupOverviewA", tooltip))


def tail_pulse(page):
    page.letter("label_26", "C", 6, min_height=25)
    page.title("frame_143", row_title("label_45", "<b>Rudder pulse width</b>", HELP_C),
               fixed_button("pbAdjust_SetupMenu_C", "Next", autohide=True), 6)
    custom = spin_box("sbSetupTailPulseCustomVal", policy=("Preferred", "Fixed"))
    custom_value(page, "frmSetupOverviewC0", 6, custom.prop("suffix", string(" us")).tooltip(""))
    choices(page, 6, TAIL_PULSES, "btnGrpSetupOverviewC")


def governor(page):
    page.letter("label_42", "N", 21, min_height=25)
    page.title("frame_155", row_title("label_63", "<b>Headspeed Governor</b>", HELP_N), None, 21)
    for frame_name, column, name, caption, value, tooltip in GOVERNOR_TYPES:
        button = radio(name, caption, value, "btnGrpSetupOverviewN", tooltip, enabled=False)
        shape = ("NoFrame", "Plain") if frame_name == "frmSetupOverviewN_off" else None
        page.family.cell_value(page.option(frame_name, 21, column, button, shape=shape), value)


def collective_pitch(page):
    page.letter("label_36", "K", 16, row_span=2, margin=5).min_size(0, 0).max_size()
    title_frame = frame("frame_22").number("lineWidth", 0).min_size(0, 0).max_size()
    title_frame.prop("sizeIncrement", size(0, 0))
    grid = title_frame.set_layout(layout("QGridLayout", page.names("gridLayout"),
                                         margins=(0, 0, 0, 0))).layout
    grid.add(row_title("label_57", "<b>Collective pitch</b>", HELP_K).number("lineWidth", 0), 0, 0)
    pitch_direction = label("label_29").number("lineWidth", 0)
    grid.add(pitch_direction.text("<b>Pitch direction</b>").tooltip(HELP_K).number("margin", 5),
             1, 0)
    button_frame = frame("frame_61", shadow="Plain").number("lineWidth", 0)
    button_grid = button_frame.set_layout(layout("QGridLayout", page.names("gridLayout"),
                                                 spacing=0, margins=(0, 0, 0, 0))).layout
    button_grid.add(spacer(page.names("horizontalSpacer"), "h", "Expanding", 40, 20), 0, 0)
    button_grid.add(menu_button("pbAdjust_SetupMenu_K"), 0, 1)
    grid.add(button_frame, 0, 2, 2, 1)
    page.add(title_frame, 16, 1, 2, 2)

    page.spacer(16, 55)
    for frame_name, column, name, caption in [
            ("frame_82", 7, "sb_pitchMin", "Negative"), ("frame_83", 9, "sb_pitchMax", "Positive")]:
        side = side_label("lbl_SetupOverviewK_" + caption, caption)
        limit = spin_box(name, max_width=QWIDGETSIZE_MAX if page.family.pitch_limits_unbounded
                         else None, enabled=True)
        pitch = page.value_cell(frame_name, 16, column, limit, side)
        pitch.flag("enabled", True).dynamic("removestylesheet", boolean(True))
        if column == 7:
            page.add(move_stick_notice("frm_setupOverviewK_moveStick", "label_30", MOVE_STICK,
                                       page.names("gridLayout")), 16, 8, 2)
    for frame_name, column, name, caption, value in [
            ("frame_68", 7, "rbSetupPitchDirNormal", "normal*", 1),
            ("frame_72", 9, "rbSetupPitchDirReversed", "inverted", -1)]:
        page.option(frame_name, 17, column,
                    radio(name, caption, value, "btnGrpSetupOverviewK", cursor=None,
                          enabled=False), shape=("NoFrame", "Raised"))


def swash_mixing(page):
    page.letter("label_32", "G", 10, min_height=25)
    page.title("frame_148", row_title("label_52", "<b>Swash mixing</b>", HELP_G),
               fixed_button("pbAdjust_SetupMenu_G", "Next", autohide=True), 10)
    link = label("lblSetupOverviewHCustom").align("Qt::AlignCenter").text(
        '<a href="customZizeZod" style="color:  rgb(255, 100, 80);">Customize</a>')
    page.value_cell("frame_15", 10, 3, link, spacing=6)
    choices(page, 10, SWASH_MIXERS, "btnGrpSetupOverviewH")["frmSetupOverviewH2"].tooltip("")


def servo_trim(page):
    page.letter("label_31", "H", 11, min_height=25)
    page.title("frame_147", row_title("label_51", "<b>Servo trim</b>", HELP_H),
               menu_button("pbAdjust_SetupMenu_H", policy=("Minimum", "Fixed")), 11)
    for frame_name, column, name, side_name, caption in [
            ("frame_25", 5, "sbSwashServoTrimm1", "label_21", "CH1"),
            ("frame_27", 7, "sbSwashServoTrimm2", "label_41", "CH2"),
            ("frame_28", 9, "sbSwashServoTrimm3", "label_44", "CH3")]:
        policy = ("Minimum", "Fixed") if column == 5 else None
        trim = spin_box(name, max_width=60, policy=policy, enabled=True)
        side = side_label(side_name, caption,
                          policy=("Minimum", "Preferred") if column == 5 else None)
        cell_frame = page.value_cell(frame_name, 11, column, trim, side)
        if page.family.trim_cells_enabled:
            cell_frame.flag("enabled", True)
    trim = spin_box("sbSwashServoTrimm4", max_width=60, cursor="PointingHandCursor",
                    enabled=False)
    side = side_label("label_46", "CH7", enabled=False, min_width=27)
    page.value_cell("frame_29", 11, 10, trim, side).flag("enabled", False)


def servo_directions(page):
    page.letter("label_33", "I", 13, min_height=25)
    page.title("frame_149", row_title("label_54", "<b>Servo directions</b>", HELP_I),
               menu_button("pbAdjust_SetupMenu_I"), 13)
    for frame_name, column, name, caption in [
            ("frmSetupOverviewI1", 5, "cbSetupSwashServoDir1", "CH1 reversed"),
            ("frmSetupOverviewI2", 7, "cbSetupSwashServoDir2", "CH2 reversed"),
            ("frmSetupOverviewI3", 9, "cbSetupSwashServoDir3", "CH3 reversed")]:
        box = option_button("QCheckBox", name, caption).flag("enabled", True)
        page.option(frame_name, 13, column, box).flag("enabled", True)
    box = option_button("QCheckBox", "cbSetupSwashServoDir4", "CH7 reversed", cursor=None)
    page.option("frmSetupOverviewI0", 13, 10, box.flag("enabled", False))


def ratings(page, row, frames, names, row_span=1, spacing=None, line_width=()):
    for frame_name, column, name, caption in zip(frames, (5, 7, 9), names,
                                                 ("not good", "OK", "perfect!")):
        rating = page.value_cell(frame_name, row, column, centred(name, caption),
                                 row_span=row_span, spacing=spacing)
        if frame_name in line_width:
            rating.number("lineWidth", 0)
        rating.dynamic("autohide", boolean(True))


def cyclic_throw(page):
    page.letter("label_35", "J", 14, row_span=2, min_height=25)
    title_frame = frame("frame_151").number("lineWidth", 0).min_size(0, 0)
    grid = title_frame.set_layout(layout("QGridLayout", page.names("gridLayout"), spacing=0,
                                         margins=(0, 0, 0, 0))).layout
    grid.add(row_title("label_55", "<b>Cyclic throw</b>", HELP_J), 0, 1)
    grid.add(menu_button("pbAdjust_SetupMenu_J"), 0, 2)
    grid.add(spacer(page.names("verticalSpacer"), "v", "Fixed", 0, 20), 1, 1)
    measure = fixed_button("pb_setupOverviewJZero", "Measure", autohide=False)
    grid.add(measure.flag("enabled", False), 1, 2)
    page.add(title_frame, 14, 1, 2, 2)

    throw = spin_box("sb_cyclicThrow", cursor=None, accelerated=False, enabled=False)
    page.value_cell("frame_32", 14, 3, throw, row_span=2, spacing=0)
    ratings(page, 14, ("frame_30", "frame_35", "frame_36"),
            ("lbl_cyclicThrowNG", "lbl_cyclicThrowOK", "lbl_cyclicThrowPerfect"), row_span=2,
            line_width=("frame_35", "frame_36"))


def servo_limit(page):
    page.letter("label_39", "L", 18, min_height=25)
    page.title("frame_153", row_title("label_58", "<b>Servo limit</b>", HELP_L),
               menu_button("pbAdjust_SetupMenu_L"), 18)
    limit = spin_box("sb_cyclicLimit", cursor=None, accelerated=False, enabled=False)
    page.value_cell("frame_112", 18, 3, limit)
    ratings(page, 18, ("frame_113", "frame_114", "frame_115"),
            ("lbl_cyclicRingNG", "lbl_cyclicRingOK", "lbl_cyclicRingPerfect"), spacing=6)

