"""The KM5x1 Expert Settings tab: the governor's custom values over the Torvel Technology
options, in one white panel beside the diagnostic picture."""

from blocks import label, layout, spacer
from easysetup import MID, box_frame, section_title, side_column, tab_header
from formgen import Widget, string
from expert import governor_section

# The order in which set-up creates the Governor section's items.
GOVERNOR_ORDER_41 = ["spacer", "sbCustomFFCyclic", "pbCustomFFCyclic", "label_138",
                     "sbCustomFFThrust", "pbCustomFFThrust", "label_139", "label_15",
                     "sbCustomPGain", "pbCustomPGain"]
GOVERNOR_ORDER_42 = ["spacer", "sbCustomFFCyclic", "pbCustomFFCyclic", "label_138",
                     "sbCustomFFThrust", "pbCustomFFThrust", "label_139", "label_15",
                     "pbCustomPGain", "sbCustomPGain", "cb_noSoftstart"]

TIP_LEVEL = ("<html><div>When performing the <b>Bail out rescue</b> maneuver while the helicopter "
             "is inverted, it will be leveled firstly and then only turned over roll axis. With "
             "this method the loss of altitude is very low when heli is turned back into hovering "
             "position.</html>")
TIP_NO_STICK = ('<html><p style="white-space:nowrap;">When  Torvel Technology is enabled cyclic '
                'stick input has no effect.</p>\n<b>CAUTION:</b> Use at your own risk!</html>')
TIP_PITCH_LOCK = ("<html><div>When  Torvel Technology <b>with pitch input</b> is used you can "
                  "activate a locking mechanism for thrust stick here. With this you must move "
                  "the thrust stick above (or below) center position to regain control in "
                  "contrary pitch direction. This minimizes the risk of giving wrong collective "
                  "pitch by accident when disabling Torvel Technology.</html>")
TIP_TILT = ('<html><div style="white-space: nowrap;">When <b>Flight trainer mode</b> is enabled '
            'the helicopter can not<br />be tilted further than the given angle by cyclic stick '
            'input.</div></html>')
# The literal backslash-n pairs stand in the text as they are.
TIP_NO_SOFTSTART = ('<html><div style="max-width: 300px;">Enable this mode when using a motor '
                    'speed controller with integrated soft start feature (i.e. Castle Creations '
                    'ESC set to "External Governor" mode).The KM521 receiver will apply half '
                    'throttle instantly and wait until the ESC has finished spool up. Then it '
                    'will start governing and maintain the given head speed.<br>\\n<br>\\n'
                    '<b>CAUTION:</b> Do not use this mode when your ESC doesn\'t have a soft '
                    'start feature. Otherwise the motor will start to turn at high speed '
                    'instantly when switching to idle up!</div></html>')

CONTENT_STYLE = ("#frmExpertSettingsContent\n{\nbackground-color: rgb(255, 255, 255);\n"
                 "border-radius: 10px;\n}")


def attitude_section():
    """The check boxes in rows 0 to 2, the trainer mode's tilt in row 3; created in the
    order the focus passes them."""
    section = Widget("QFrame", "frame_21")
    grid = section.set_layout(layout("QGridLayout", "gridLayout_35")).layout
    grid.add(Widget("QCheckBox", "cbApplyMorePitch").tooltip(TIP_LEVEL).text("Level before turnaround"),
             0, 0)
    grid.add(Widget("QCheckBox", "cbNoStickInput").tooltip(TIP_NO_STICK)
             .text("Disable cyclic stick input"), 1, 0)
    tilt = grid.add(layout("QHBoxLayout", "horizontalLayout_39"), 3, 0)
    caption = label("label_4").align("Qt::AlignLeft", "Qt::AlignVCenter").tooltip(TIP_TILT)
    tilt.add(caption.text("Maximum tilt angle in Flight trainer mode:"))
    angle = Widget("QSpinBox", "sbMaximumTilt").flag("enabled", True)
    angle.prop("suffix", string("°"))
    tilt.add(angle.number("maximum", 90).number("value", 45))
    tilt.add(spacer("spacerMaximumTilt", "h", "Expanding", 40, 20))
    grid.add(Widget("QCheckBox", "cbPitchLock").tooltip(TIP_PITCH_LOCK)
             .text("Collective pitch stick safety lock"), 2, 0)
    return section


def build_tab(page, order):
    top = page.set_layout(layout("QVBoxLayout", "verticalLayout_3")).layout
    box, grid = box_frame("frmExpertSettings", "QGridLayout", "gridLayout_29")
    grid.add(side_column("verticalLayout_9", "spacerExpertPicture", "label_115",
                         MID + "diagnostic.png"), 1, 0)
    content = Widget("QFrame", "frmExpertSettingsContent").frame_shape("StyledPanel", "Raised")
    sections = content.style(CONTENT_STYLE).set_layout(
        layout("QGridLayout", "gridLayout_32")).layout
    sections.add(section_title("label_131", "Governor"), 0, 0)
    governor = governor_section(order, fixed_height=False)
    for node in governor.walk():
        if node.name == "cb_noSoftstart":
            node.props.insert(0, ("toolTip", string(TIP_NO_SOFTSTART), True))
    sections.add(governor, 1, 0)
    sections.add(section_title("label_132", "Torvel Technology"), 2, 0)
    sections.add(attitude_section(), 3, 0)
    grid.add(content, 1, 1)
    header, _ = tab_header("frmBackupRestoreHeader_2", "gridLayout_31", "label_86",
                           "lblBackupRestoreHeader_2", "Expert Settings", icon_translated=True)
    grid.add(header, 0, 0, 1, 2)
    top.add(box)
    top.add(spacer("spacerExpertSettings", "v", "Expanding", 20, 427))


def build_41(page):
    build_tab(page, GOVERNOR_ORDER_41)


def build_42(page):
    build_tab(page, GOVERNOR_ORDER_42)
