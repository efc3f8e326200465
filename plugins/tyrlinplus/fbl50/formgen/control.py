"""Control set-up page: receiver type and the channel of every function."""

from blocks import (adjust_button, box_content_style, boxed_page, frame, label, layout,
                    letter_label, row_title, spacer, status_caption, status_cell, titled_header,
                    BOLD_FONT, Names)
from formgen import Widget, boolean, font
import pictures

HELP = '<html><div style="width: 100px;">{}</div></html>'

SIGNAL_TYPE_HELP = HELP.format(
    'Before using TYRLIN PLUS you have to set the <b>Type if control signals</b> going into '
    'the unit. Make sure the receiver is connected properly as shown in the manual and that '
    'it is sending out control signals (bound to the transmitter and transmitter is switched '
    'on!). Click "Scan" button to start detection.')
FUNCTION_HELP = HELP.format(
    'The <b>Function assignment</b> is part of the input signal detection process. Click '
    '"Scan" above and wait until a valid control signal from your receiver has been detected. '
    'In the following you will be asked to assign functions. Here you can use the receiver '
    'type specific default function layout or manually assign each function step-by-step '
    'moving each stick/switch. For this it is necessary that no mixing is active in your '
    'transmitter and that each control is moving only one single channel!')
FAILSAFE_HELP = HELP.format(
    'The <b>Failsafe assignment</b> is part of the input signal detection process. Click '
    '"Scan" above and wait until your receiver has been detected. In the following you will '
    'be asked to assign functions. After the function assignment you can set the throttle '
    'failsafe position. If already done before you can skip this step.')

# column, status-light frame, picture label, picture, tooltip, label minimum width
STATUS_LIGHTS = [
    (2, "frame_129", "label_214", pictures.LED_OFF, "off", 100),
    (3, "frame_127", "label_212", pictures.LED_PURPLE, "purple", 120),
    (4, "frame_125", "label_145", pictures.LED_RED, "red", 0),
    (5, "frame_124", "label_143", pictures.LED_BLUE, "blue", 100),
]

# column, option-cell frame, receiver-type label, caption
RECEIVER_TYPES = [
    (2, "frmControlSetup_rxTypeStd", "lblControlSetup_rxTypeSat", "Harlok/JR Sat"),
    (3, "frmControlSetup_rxTypeSat", "lblControlSetup_rxTypeAi", "SPPM (PPM composite)"),
    (4, "frmControlSetup_rxTypeDi", "lblControlSetup_rxTypeDi", "Serial data signal"),
    (5, "frmControlSetup_rxTypeAnal", "lblControlSetup_rxTypeStd", "Standard receiver"),
]

# Rows in creation order: grid row, letter, letter label, title frame, title label,
# title, channel cell, channel label, placeholder, Skip or Set button.
CHANNEL_ROWS = [
    (5, "B", "label_209", "frmControlSetupOverviewB", "lblControlOverviewB",
     "<b>Pitch channel</b>", "frmControlSetupOverviewB0", "lblControlPitchChannel", "1", None),
    (6, "C", "label_208", "frmControlOverviewC", "lblControlOverviewC",
     "<b>Aileron channel</b>", "frmControlSetupOverviewC0", "lblControlAileronChannel", "2", None),
    (7, "D", "label_149", "frmControlOverviewD", "lblControlOverviewD",
     "<b>Elevator channnel</b>", "frmControlSetupOverviewD0", "lblControlElevatorChannel", "3",
     None),
    (8, "E", "label_155", "frmControlOverviewE", "lblControlOverviewE",
     "<b>Rudder channel</b>", "frmControlSetupOverviewE0", "lblControlRudderChannel", "4", None),
    (9, "F", "label_153", "frmControlOverviewF", "lblControlOverviewF",
     "<b>Gyro channel</b>", "frmControlSetupOverviewF0", "lblControlGyroChannel", "5", None),
    (10, "G", "label_158", "frmControlOverviewG", "lblControlOverviewG",
     "<b>Throttle channel</b>", "frmControlSetupOverviewG0", "lblControlThrottleChannel", "6",
     None),
    (13, "J", "label_185", "frmControlOverviewJ", "lblControlOverviewJ",
     "<b>AttitudeControl channel</b>", "frmControlSetupOverviewJ0", "lblControlAttitudeChannel",
     "9", ("pb_skipAttChannel", "Skip")),
    (11, "H", "label_159", "frmControlOverviewH", "lblControlOverviewH",
     "<b>Aux channel (CH6)</b>", "frmControlSetupOverviewH0", "lblControlAuxChannel", "7",
     ("pb_skipAuxChannel", "Skip")),
    (12, "I", "label_157", "frmControlOverviewI", "lblControlOverviewI",
     "<b>Governor channel</b>", "frmControlSetupOverviewI0", "lblControlGovernorChannel", "8",
     ("pb_skipGovChannel", "Skip")),
    (14, "N", "label_186", "frmControlOverviewN", "lblControlOverviewN",
     "<b>Throttle failsafe</b>", "frmControlSetupOverviewN0", "lblThrottleFailsafe", "-1600",
     ("pbSetFailsafe", "Set")),
]


def build(page, _family):
    names = Names("ctl")
    box, box_layout = boxed_page(page, "QFormLayout", "formLayout", "frmControlOverviewBox",
                                 "QFormLayout", "formLayout_4", enabled=True)

    box_layout.add(titled_header("frmControlSetupOverviewHeader", "gridLayout_31", "label_76",
                                 pictures.LOGO, "lblControlSetupOverviewHeader",
                                 "Control Setup")[0], 0, 0, 1, 2)

    content = Widget("QFrame", "frmControlOverviewContent")
    content.style(box_content_style("frmControlOverviewContent"))
    grid = content.set_layout(layout("QGridLayout", "gridLayout_35", spacing=1,
                                     margins=(0, 0, 0, None))).layout
    box_layout.add(content, 1, 0)

    grid.add(status_caption("label_211", "Status-LED"), 2, 0, 1, 2)
    for column, frame_name, label_name, picture, tooltip, label_width in STATUS_LIGHTS:
        cell, _ = status_cell(frame_name, names("horizontalLayout"), label_name, picture, tooltip,
                              min_width=180, max_width=180, label_min_width=label_width)
        grid.add(cell, 2, column)

    signal_type_row(grid, names)
    for row in CHANNEL_ROWS:
        channel_row(grid, names, *row)


def signal_type_row(grid, names):
    grid.add(letter_label("label_210", "A", first=True), 4, 0)
    title_frame = frame("frame_21").min_size(320, 0)
    box = title_frame.set_layout(layout("QHBoxLayout", names("horizontalLayout"),
                                        margins=(0, 0, 0, 0))).layout
    box.add(row_title("lblControlOverviewA", "Signal input type", SIGNAL_TYPE_HELP)
            .font(font(**BOLD_FONT)))
    scan = adjust_button("pbScanRx", "Scan").min_size(60, 20).max_size(60)
    box.add(scan.cursor("PointingHandCursor"))
    grid.add(title_frame, 4, 1)
    for column, frame_name, label_name, caption in RECEIVER_TYPES:
        cell = Widget("QFrame", frame_name)
        cell_box = cell.set_layout(layout("QHBoxLayout", names("horizontalLayout"),
                                          margins=(5, 0, 0, 0))).layout
        receiver = label(label_name).align("Qt::AlignCenter").flag("wordWrap", True)
        cell_box.add(receiver.text(caption))
        grid.add(cell, 4, column)


def channel_row(grid, names, row, letter, letter_name, frame_name, title_name, title, cell_name,
                channel_name, placeholder, button):
    grid.add(letter_label(letter_name, letter, min_height=25), row, 0)
    if frame_name == "frmControlSetupOverviewB":
        title_frame = frame(frame_name, shape=None).min_size(30, 0)
    else:
        title_frame = frame(frame_name)
    box = title_frame.set_layout(layout("QHBoxLayout", names("horizontalLayout"),
                                        margins=(0, 0, 0, 0))).layout
    box.add(row_title(title_name, title,
                      FAILSAFE_HELP if letter == "N" else FUNCTION_HELP))
    if button:
        button_name, caption = button
        if letter != "N":
            box.add(spacer(names("horizontalSpacer"), "h", "Expanding", 0, 20))
        skip = adjust_button(button_name, caption).min_size(60, 20).max_size(60, 20)
        box.add(skip.dynamic("autohide", boolean(True)))
    grid.add(title_frame, row, 1)

    cell = frame(cell_name, shape=None) if letter == "H" else frame(cell_name)
    cell_box = cell.set_layout(layout("QHBoxLayout", names("horizontalLayout"), spacing=6,
                                      margins=(0, 0, 0, 0))).layout
    cell_box.add(label(channel_name).align("Qt::AlignCenter").text(placeholder))
    grid.add(cell, row, 5)

