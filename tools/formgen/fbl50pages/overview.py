"""Device overview page: the unit's name, picture, identification and online content."""

from blocks import (boxed_page, frame, label, layout, section_label, side_picture, spacer,
                    titled_header, white_content_style, BOLD_FONT)
from formgen import Widget, flags, font
import pictures

LINK = ('<a href="personalizeDevice" style="color:  rgb(255, 100, 80);">'
        'Personalize this device</A>')


def build(page, _family):
    box, grid = boxed_page(page, "QGridLayout", "gridLayout_23", "frmDeviceInformationBox",
                           "QGridLayout", "gridLayout_7")

    header, header_grid = titled_header("frmDeviceInformationHeader", "gridLayout_18", "label_34",
                                        pictures.LOGO, "lblDevInfoDeviceName", "Device Name",
                                        title_notr=True)
    link = label("lblCustomizeDevice").style("").text(LINK)
    link.prop("textInteractionFlags",
              flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
    header_grid.add(link, 0, 2)
    grid.add(header, 0, 0, 1, 2)

    grid.add(side_picture("verticalLayout_2", "verticalLayout_2", "lblDeviceImage",
                          "spacerDeviceImage"), 1, 0)

    content = frame("frmDeviceInformationContent")
    content.style(white_content_style("frmDeviceInformationContent"))
    sections = content.set_layout(layout("QGridLayout", "gridLayout_41")).layout
    sections.add(section_label("label_114").text("Online Content"), 3, 0)
    sections.add(section_label("label_9").text("Device Overview"), 0, 0)
    sections.add(identification(), 1, 0, 2, 1)
    sections.add(online_content(), 4, 0)
    grid.add(content, 1, 1)


def identification():
    table = layout("QGridLayout", "gridLayout_4")
    serial = label("lblDevInfoSerial", "serial number", notr=True)
    serial.prop("textInteractionFlags",
                flags("Qt::LinksAccessibleByMouse", "Qt::TextSelectableByKeyboard",
                      "Qt::TextSelectableByMouse"))
    table.add(serial, 2, 2)
    table.add(caption("label_2", "Hardware"), 1, 0)
    table.add(caption("label", "Serial Number"), 2, 0)
    firmware = label("lblDevInfoFWVer", "firmware version", notr=True)
    table.add(firmware.policy("Preferred", "Preferred").min_size(200, 0), 0, 2)
    table.add(spacer("spacerIdentification", "h", "Fixed", 20, 13), 0, 1)
    table.add(label("lblDevInfoHWVer", "hardware version", notr=True), 1, 2)
    table.add(caption("label_3", "Firmware").policy("Preferred", "Preferred"), 0, 0)
    return table


def caption(name, text):
    return label(name).font(font(**BOLD_FONT)).text(text).number("margin", 5)


def online_content():
    holder = Widget("QFrame", "frame").frame_shape(None)
    grid = holder.set_layout(layout("QGridLayout", "gridLayout_10")).layout
    content = Widget("DKNetOnlineContent", "dknetOnlineContent")
    content.prop("hiddenColumns", flags(*(f"DKNetOnlineContent::{column}" for column in (
        "DataTypeColumn", "IDColumn", "CacheStateColumn", "FilenameColumn", "ChecksumColumn",
        "ErrorColumn"))))
    grid.add(content, 0, 0)
    return holder
