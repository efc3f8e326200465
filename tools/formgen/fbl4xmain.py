"""The form of the FBL 3.2-4.2 device window, which the families draw alike: an update notice,
the scroll area that shows one sub-page at a time, and the pending-changes bar. A family's
Look gives its class, picture folder and the styles of the titles and the bar."""

import os
import sys

from formgen import Form, Widget, enum, flags, font, number, rect, string
from blocks import label, layout, spacer

UPDATE_NOTICE = "We strongly recommend updating this device to the latest firmware."
MYRIAD = "Myriad Pro"
BLACK_FADE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
              "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;")
WHITE_TEXT = "color: rgb(255, 255, 255);"
GREY_FADE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
             "stop:0 rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;")
WHITE_FADE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
              "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;")


class Look:
    """plain_frames: the frames set no shape of their own. bar_first: the pending-changes bar
    is made before the scroll area, its check box after the save button (the tab order).
    notice_title_style: the update notice's own title where it differs from the others;
    check_style None: the check box keeps the toolkit's look."""

    def __init__(self, cls, pictures, title_style, bar_style, check_style, size,
                 plain_frames=False, bar_first=False, notice_title_style=None):
        self.cls = cls
        self.pictures = pictures
        self.title_style = title_style
        self.notice_title_style = notice_title_style or title_style
        self.bar_style = bar_style
        self.check_style = check_style
        self.size = size
        self.plain_frames = plain_frames
        self.bar_first = bar_first


def black_and_white_look(cls, pictures, size, **options):
    """White titles on a black fade, the bar a black fade."""
    return Look(cls, pictures, title_style=WHITE_TEXT + "\n" + BLACK_FADE,
                bar_style=".QFrame\n{\n" + BLACK_FADE + "\n}", check_style=WHITE_TEXT,
                size=size, **options)


def grey_and_white_look(cls, pictures, size, **options):
    """The notice's title on a white fade inside the grey box, the other titles and the bar a
    grey fade, the check box without a style of its own."""
    return Look(cls, pictures, title_style=GREY_FADE, bar_style=".QFrame\n{\n" + GREY_FADE + "\n}",
                check_style=None, size=size, notice_title_style=WHITE_FADE, **options)


def write_main_form(look, argv):
    """The command line of a family's script: SCRIPT FOLDER writes FOLDER/<class>.ui."""
    if len(argv) != 2:
        sys.exit("usage: %s FOLDER" % os.path.basename(argv[0]))
    form = main_form(look)
    form.write(os.path.join(argv[1], form.cls + ".ui"))


def _larger(widget):
    return widget.dynamic("fontPointSizeIncrement", number(3))


def _title(name, text, look, style=None):
    heading = label(name).font(font(family=MYRIAD)).style(style or look.title_style).text(text)
    return _larger(heading.number("margin", 5).number("indent", 5))


def _panel(frame, sheet, look):
    frame.style(sheet)
    return frame if look.plain_frames else frame.frame_shape("StyledPanel", "Raised")


def update_notice(look):
    notice = Widget("QFrame", "frmUpdateNoticeBox").style(
        "#frmUpdateNoticeBox\n{\nbackground-color: rgb(192, 192, 192);\nborder-radius: 10px;\n}")
    grid = notice.set_layout(layout("QGridLayout", "gridLayout_32")).layout
    grid.add(_title("lblUpdateInformation", "Update Notice", look, look.notice_title_style),
             0, 0, 1, 2)
    column = layout("QVBoxLayout", "verticalLayout_4")
    column.add(spacer("verticalSpacer_4", "v", "Fixed", 20, 10))
    picture = label("label_20").policy("Fixed", "Preferred").min_size(100, 0).max_size(100)
    picture.text("").picture(look.pictures + "Resources/png/mid/update.png")
    column.add(picture.align("Qt::AlignHCenter", "Qt::AlignTop"))
    grid.add(column, 1, 0)
    content = Widget("QFrame", "frmUpdateNoticeContent").policy("Expanding", "Preferred")
    content = _panel(content, "#frmUpdateNoticeContent\n{\nbackground-color: rgb(255, 255, 255);\n"
                     "border-radius: 10px;\n}\n", look)
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_35")).layout
    content_grid.add(_title("lblFirmwareUpdateAvailable", "Firmware Update Available", look), 0, 0)
    text = label("lblUpdateNoticeText", UPDATE_NOTICE).prop("textFormat", enum("Qt::AutoText"))
    text.align("Qt::AlignLeading", "Qt::AlignLeft", "Qt::AlignTop").flag("wordWrap", True)
    text.number("margin", 5).prop("textInteractionFlags",
                                  flags("Qt::LinksAccessibleByKeyboard",
                                        "Qt::LinksAccessibleByMouse"))
    content_grid.add(text, 1, 0)
    grid.add(content, 1, 1)
    return notice


def pending_bar(look):
    bar = _panel(Widget("QFrame", "frmSaveChangesAutomaticallyHeader"), look.bar_style, look)
    grid = bar.set_layout(layout("QGridLayout", "gridLayout_23")).layout
    check = Widget("QCheckBox", "chkSaveSettingsAutomatically").policy("Expanding", "Fixed")
    check.font(font(family=MYRIAD))
    if look.check_style:
        check.style(look.check_style)
    check.text("Save Changes Automatically")
    if not look.bar_first:
        grid.add(_larger(check), 0, 0)
    caption = label("label_120").policy("Maximum", "Preferred").font(font(family=MYRIAD))
    grid.add(_larger(caption.text("Modifications:")), 0, 1)
    count = label("lblPendingSettingsCount").policy("Maximum", "Preferred")
    grid.add(_larger(count.font(font(family=MYRIAD)).text("0", notr=True)), 0, 2)
    save = Widget("QPushButton", "btnSavePendingSettings").min_size(200, 0).text("Save now")
    grid.add(save, 0, 3)
    if look.bar_first:
        grid.add(_larger(check), 0, 0)
    undo = Widget("QPushButton", "btnUndoPendingSettings").min_size(200, 0).text("Undo")
    grid.add(undo, 0, 4)
    return bar


def main_form(look):
    width, height = look.size
    root = Widget("QWidget", look.cls).prop("geometry", rect(0, 0, width, height))
    root.style("#frmCustomSwashplateMixer\n{\n\tbackground-color: rgb(255, 255, 255);\n}")
    top = root.set_layout(layout("QGridLayout", "gridLayout_9", margins=(0, 0, 0, 0))).layout
    top.add(update_notice(look), 1, 0)
    if look.bar_first:
        top.add(pending_bar(look), 3, 0)
    display = Widget("QScrollArea", "display").frame_shape("NoFrame", None)
    display.flag("widgetResizable", True)
    placeholder = Widget("QWidget", "scrollAreaWidgetContents")
    display.pages.append(placeholder.prop("geometry", rect(0, 0, width, 566)))
    top.add(display, 2, 0)
    if not look.bar_first:
        top.add(pending_bar(look), 3, 0)
    form = Form(look.cls, root)
    # Save and undo are offered only while changes are not stored at once.
    form.connect("chkSaveSettingsAutomatically", "toggled(bool)", "btnSavePendingSettings",
                 "setHidden(bool)")
    form.connect("chkSaveSettingsAutomatically", "toggled(bool)", "btnUndoPendingSettings",
                 "setHidden(bool)")
    return form
