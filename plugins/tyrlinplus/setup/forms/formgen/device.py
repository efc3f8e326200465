"""Device Overview tab: the unit's name, picture and identity, and its online content."""

from blocks import layout, label, spacer
from easysetup import bold, frame_tab, section_title, side_column, tab_header, white_panel
from formgen import Widget, boolean, enum, flags

PERSONALIZE_LINK = '<a href="personalizeDevice">Personalize this device</A>'
HIDDEN_COLUMNS = ("DataTypeColumn", "IDColumn", "CacheStateColumn", "FilenameColumn",
                  "ChecksumColumn", "ErrorColumn")


def build(page):
    header, header_grid = tab_header("frmDeviceInformationHeader", "gridLayout_18", "label_34",
                                     "lblDevInfoDeviceName", "Device Name",
                                     title_translated=False)
    link = label("lblCustomizeDevice")
    link.prop("textInteractionFlags",
              flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
    link.prop("openExternalLinks", boolean(False))
    header_grid.add(link.text(PERSONALIZE_LINK), 0, 2)

    side = side_column("verticalLayout_2", "spacerDeviceImage", "lblDeviceImage")

    content, sections = white_panel("frmDeviceInformationContent", "QGridLayout",
                                    "gridLayout_41")
    # Retranslated in this order: the online content's title first.
    sections.add(section_title("label_114", "Online Content"), 3, 0)
    sections.add(section_title("label_9", "Device Overview"), 0, 0)
    sections.add(identity(), 1, 0, 2, 1)
    sections.add(online_content(), 4, 0)

    frame_tab(page, "gridLayout_34", "frmDeviceInformationBox", "gridLayout_7", header, side,
              content, box_row=1, vertical_spacing=18)


def caption(name, text):
    return label(name).font(bold()).number("margin", 5).text(text)


def identity():
    panel = layout("QGridLayout", "gridLayout_4")
    panel.add(caption("label_2", "Hardware"), 2, 0)
    panel.add(caption("label", "Serial Number"), 3, 0)
    panel.add(caption("label_3", "Firmware").policy("Fixed", "Preferred"), 0, 0)
    panel.add(caption("label_124", "Feature(s)"), 1, 0)
    panel.add(spacer("spacerFirmwareCaption", "h", "Fixed", 20, 13), 0, 1)
    firmware = label("lblDevInfoFWVer", "firmware version", notr=True)
    panel.add(firmware.policy("Fixed", "Preferred").min_size(200, 0), 0, 2)
    features = label("lblDevInfoFWFeatures", "features", notr=True)
    panel.add(features.policy("Expanding", "Preferred"), 1, 2)
    panel.add(label("lblDevInfoHWVer", "hardware version", notr=True), 2, 2)
    serial = label("lblDevInfoSerial", "serial number", notr=True)
    serial.prop("textInteractionFlags",
                flags("Qt::LinksAccessibleByMouse", "Qt::TextSelectableByKeyboard",
                      "Qt::TextSelectableByMouse"))
    panel.add(serial, 3, 2)
    return panel


def online_content():
    holder = Widget("QFrame", "frame").frame_shape(None, "Raised")
    grid = holder.set_layout(layout("QGridLayout", "gridLayout_10")).layout
    content = Widget("DKNetOnlineContent", "dknetOnlineContent")
    content.prop("deviceType", enum("dkn::TyrlinPlus"))
    content.prop("hiddenColumns", flags(*(f"DKNetOnlineContent::{column}"
                                          for column in HIDDEN_COLUMNS)))
    grid.add(content, 0, 0)
    return holder
