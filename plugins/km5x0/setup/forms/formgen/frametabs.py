"""The KM5x0 setup forms' tabs with a picture column: Device Information, Backup/Restore,
Update Firmware and RnD. Both firmware lines draw them alike; `names` holds the object names
that differ between the two forms."""

from blocks import label, layout, spacer
from device import caption, online_content
from easysetup import side_column
from formgen import Widget, enum, flags
from ledmenu import content, framed_tab, header, header_label, section, wide_button
from service import padded_frame, resets

PERSONALIZE = "personalizeDevice"
UPDATE_NOTICE = ("Since availability of the Online Update functionality, file based updates are "
                 "deprecated.\nIf you, nevertheless, received an update file from Zorvan Support, "
                 "you can upload it to your device using the \"Update from file...\" button.")


def device_information(page, look, names):
    title = header_label("lblDevInfoDeviceName", "Device Name", notr=True)
    band, band_grid = header(look, "frmDeviceInformationHeader", names["device_header"],
                             "label_34", title)
    personalize = label("lblCustomizeDevice")
    personalize.prop("textInteractionFlags",
                     flags("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse"))
    band_grid.add(personalize.text(f'<a href="{PERSONALIZE}">Personalize this device</A>'), 0, 2)

    picture = side_column("verticalLayout_2", "spacerDeviceImage", "lblDeviceImage")
    panel, grid = content("frmDeviceInformationContent", "gridLayout_41")
    grid.add(section("label_21", "Device Overview"), 0, 0)
    grid.add(versions(), 1, 0)
    grid.add(section("label_114", "Online Content"), 3, 0)
    grid.add(online_content(names["online_layout"], "dkn::KM5x0"), 4, 0)
    framed_tab(page, "gridLayout", band, picture, panel, "frmDeviceInformationBox",
               "gridLayout_7")


def versions():
    """Captions in column 0, 20 pixels to the values in column 2."""
    grid = layout("QGridLayout", "gridLayout_8")
    grid.add(caption("label_3", "Firmware"), 0, 0)
    grid.add(spacer("spacerFirmwareCaption", "h", "Fixed", 20, 13), 0, 1)
    grid.add(label("lblDevInfoFWVer", "firmware version", notr=True).policy("Expanding",
                                                                              "Preferred"), 0, 2)
    grid.add(caption("label_2", "Hardware"), 1, 0)
    grid.add(label("lblDevInfoHWVer", "hardware version", notr=True), 1, 2)
    grid.add(caption("label_4", "Data Layout"), 2, 0)
    grid.add(label("lblDevInfoDataVer", "data version", notr=True), 2, 2)
    grid.add(caption("label", "Serial Number"), 3, 0)
    serial = label("lblDevInfoSerial", "serial number", notr=True)
    serial.prop("textInteractionFlags", flags("Qt::LinksAccessibleByMouse",
                                              "Qt::TextSelectableByKeyboard",
                                              "Qt::TextSelectableByMouse"))
    grid.add(serial, 3, 2)
    return grid


def backup_and_restore(page, look, names):
    band, _ = header(look, "frmBackupRestoreHeader", "gridLayout_12", "label_84",
                     header_label("lblBackupRestoreHeader", "Backup & Restore"),
                     icon_in_texts=True)
    picture = side_column("verticalLayout_7", "spacerArchive", "label_85", look.mid("archive.png"))
    panel, grid = content("frmBackupRestoreContent", "gridLayout_16", qualified=True)
    grid.add(section("label_110", "Restore Points"), 0, 0, 1, 2)
    grid.add(wide_button("btnBackupRestoreCreateRestorepoint", "Create New Restore Point..."),
             1, 0)
    grid.add(spacer("spacerCreateRestorePoint", "h", "Expanding", 40, 20), 1, 1)
    points = Widget("RestorePointListWidget", "restorePointList")
    grid.add(points.prop("profile", enum("RestorePoint::KM5x0")), 2, 0, 1, 2)
    framed_tab(page, "gridLayout_15", band, picture, panel, "frmBackupRestoreBox",
               "gridLayout_17")


def update_firmware(page, look, names):
    band, _ = header(look, "frmUpdateFirmwareHeader", "gridLayout_13", "label_69",
                     header_label("lblUpdateFirmwareHeader", "Update Firmware"),
                     icon_in_texts=True)
    picture = side_column("verticalLayout", "spacerWarning", "label_44", look.mid("warning.png"),
                          policy="Maximum", translated=False)
    panel, grid = content("frmUpdateFirmwareContent", "gridLayout_18",
                          trailing=names["update_trailing"])
    grid.add(section("label_64", "File based Update"), 1, 0)
    notice = label("label_70").flag("wordWrap", True).number("margin", 5)
    grid.add(notice.text(UPDATE_NOTICE), 2, 0)
    row = grid.add(layout("QHBoxLayout", "horizontalLayout_42"), 3, 0)
    row.add(wide_button("btnUpdateFirmwareUpdateFromFile", "Update from file...",
                        policy=("Preferred", "Fixed")))
    row.add(spacer("spacerUpdateFromFile", "h", "Expanding", 535, 20))
    top = framed_tab(page, "gridLayout_20", band, picture, panel, "frmUpdateFirmwareBox",
                     "gridLayout_2")
    top.add(spacer("spacerUpdateFirmware", "v", "Expanding", 10, 10), 1, 0)


def research(page, look, names):
    title = header_label("lblRndHeader", "Research & Development", indent=False)
    band, _ = header(look, "frmHeaderRnD", "gridLayout_26", "label_117", title,
                     icon_in_texts=True, min_height=names["rnd_header_height"])
    picture = side_column("verticalLayout_8", "spacerDiagnostic", names["rnd_picture"],
                          look.mid("diagnostic.png"))
    panel, grid = content("frmRnDContent", "gridLayout_28", qualified=True)
    panel.policy("Expanding", "Preferred")
    grid.add(section(names["rnd_usage"], "Development Usage Only"), 0, 0)
    init_code = grid.add(layout("QHBoxLayout", "horizontalLayout_81"), 1, 0)
    init_code.add(label("label_22").number("margin", 5).text("Device Init Code"))
    init_code.add(label("lblRnDInfoInitCode").policy("Expanding", "Preferred")
                  .text("Init-Code", notr=True))
    grid.add(section(names["rnd_reset"], "Reset"), 2, 0)
    grid.add(resets(names["rnd_resets"]), 3, 0)
    grid.add(section(names["rnd_eeprom"], "EEPROM"), 4, 0)
    table, table_grid = padded_frame(names["rnd_table"], "gridLayout_45")
    table_grid.add(spacer("spacerReloadEeprom", "h", "Expanding", 40, 20), 0, 0)
    table_grid.add(wide_button("btnRnDReloadEeprom", "Reload"), 0, 1)
    table_grid.add(Widget("QTableView", "tableViewRnDEEPROM"), 1, 0, 1, 2)
    grid.add(table, 5, 0)
    framed_tab(page, "gridLayout_29", band, picture, panel, "frmRnDBox", "gridLayout_22",
               shape=None)
