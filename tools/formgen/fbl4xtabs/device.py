"""Device Overview tab: the unit's name, picture and identity, and its online content."""

from blocks import layout, label, spacer
from easysetup import bold, frame_tab, section_title, side_column, tab_header, white_panel
from formgen import Widget, boolean, enum, flags

PERSONALIZE_LINK = '<a href="personalizeDevice">Personalize this device</A>'
HIDDEN_COLUMNS = ("DataTypeColumn", "IDColumn", "CacheStateColumn", "FilenameColumn",
                  "ChecksumColumn", "ErrorColumn")


def build(page, header_layout="gridLayout_18", features=True, content_layout="gridLayout_10",
          device_type="dkn::TyrlinPlus", online_title_first=True, data_layout=False, box_row=1,
          features_placeholder="features", icon_translated=False, gap_above_image=True):
    """features: the unit's features have a row between its firmware and its hardware;
    online_title_first: the online content's title is retranslated before the overview's;
    device_type None: the online content keeps the type it starts with; data_layout: a row
    shows the unit's data layout version between its hardware and its serial number;
    icon_translated: the retranslation empties the icon's text; gap_above_image False: the
    picture column's gap sits below the device picture."""
    header, header_grid = tab_header("frmDeviceInformationHeader", header_layout, "label_34",
                                     "lblDevInfoDeviceName", "Device Name",
                                     icon_translated=icon_translated, title_translated=False)
    link = label("lblCustomizeDevice")
    link.prop("textInteractionFlags",
              flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
    link.prop("openExternalLinks", boolean(False))
    header_grid.add(link.text(PERSONALIZE_LINK), 0, 2)

    side = side_column("verticalLayout_2", "spacerDeviceImage", "lblDeviceImage",
                       gap_above=gap_above_image)

    content, sections = white_panel("frmDeviceInformationContent", "QGridLayout",
                                    "gridLayout_41")
    titles = [(section_title("label_114", "Online Content"), 3, 0),
              (section_title("label_9", "Device Overview"), 0, 0)]
    for title in titles if online_title_first else reversed(titles):
        sections.add(*title)
    sections.add(identity(features, data_layout, features_placeholder), 1, 0,
                 2 if features else 1, 1)
    sections.add(online_content(content_layout, device_type), 4, 0)

    frame_tab(page, "gridLayout_34", "frmDeviceInformationBox", "gridLayout_7", header, side,
              content, box_row=box_row, vertical_spacing=18)


def caption(name, text):
    return label(name).font(bold()).number("margin", 5).text(text)


def identity(features, data_layout=False, features_placeholder="features"):
    """The unit's firmware, features (where it reports them, shown as features_placeholder
    until the page fills them in), hardware, data layout (where asked for) and serial
    number."""
    panel = layout("QGridLayout", "gridLayout_4")
    rows = ["firmware", "features", "hardware", "data", "serial"]
    if not features:
        rows.remove("features")
    if not data_layout:
        rows.remove("data")
    panel.add(caption("label_2", "Hardware"), rows.index("hardware"), 0)
    panel.add(caption("label", "Serial Number"), rows.index("serial"), 0)
    firmware_caption = caption("label_3", "Firmware")
    panel.add(firmware_caption.policy("Fixed", "Preferred") if features else firmware_caption,
              0, 0)
    if features:
        panel.add(caption("label_124", "Feature(s)"), 1, 0)
    panel.add(spacer("spacerFirmwareCaption", "h", "Fixed", 20, 13), 0, 1)
    firmware = label("lblDevInfoFWVer", "firmware version", notr=True)
    if features:
        panel.add(firmware.policy("Fixed", "Preferred").min_size(200, 0), 0, 2)
        feature_list = label("lblDevInfoFWFeatures", features_placeholder, notr=True)
        panel.add(feature_list.policy("Expanding", "Preferred"), 1, 2)
    else:
        panel.add(firmware.policy("Expanding", "Preferred"), 0, 2)
    panel.add(label("lblDevInfoHWVer", "hardware version", notr=True), rows.index("hardware"), 2)
    if data_layout:
        panel.add(caption("label_4", "Data Layout"), rows.index("data"), 0)
        panel.add(label("lblDevInfoHDataVer", "data version", notr=True), rows.index("data"), 2)
    serial = label("lblDevInfoSerial", "serial number", notr=True)
    serial.prop("textInteractionFlags",
                flags("Qt::LinksAccessibleByMouse", "Qt::TextSelectableByKeyboard",
                      "Qt::TextSelectableByMouse"))
    panel.add(serial, rows.index("serial"), 2)
    return panel


def online_content(layout_name, device_type):
    holder = Widget("QFrame", "frame").frame_shape(None, "Raised")
    grid = holder.set_layout(layout("QGridLayout", layout_name)).layout
    content = Widget("DKNetOnlineContent", "dknetOnlineContent")
    if device_type:
        content.prop("deviceType", enum(device_type))
    content.prop("hiddenColumns", flags(*(f"DKNetOnlineContent::{column}"
                                          for column in HIDDEN_COLUMNS)))
    grid.add(content, 0, 0)
    return holder
