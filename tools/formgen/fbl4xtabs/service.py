"""The frame tabs without a device menu: Backup and Restore, Update Firmware and RnD."""

from blocks import label, layout, spacer
from easysetup import MID, frame_tab, section_title, side_column, tab_header, top_spacer, white_panel
from formgen import Widget, boolean, enum, flags, number

UPDATE_NOTICE = ("Since availability of the Online Update functionality, file based updates are "
                 "deprecated.\nIf you, nevertheless, received an update file from ZORVAN Support, "
                 "you can upload it to your device using the \"Update from file...\" button.")


def wide_button(name, text, policy=("Fixed", "Fixed")):
    button = Widget("QPushButton", name)
    if policy:
        button.policy(*policy)
    return button.min_size(200, 0).text(text)


def padded_frame(name, layout_name, margins=(5, 5, 5, 5)):
    frame = Widget("QFrame", name)
    return frame, frame.set_layout(layout("QGridLayout", layout_name, margins=margins)).layout


def build_backup(page, profile="RestorePoint::TyrlinPlus_FBL", points_row=4,
                 points_layout="gridLayout_22", points_margins=(5, 5, 5, 5), spacer_width=40,
                 list_rows=1, hidden_columns=(), create_text="Create New Restore Point..."):
    """profile: None leaves the restore-point list at the profile it starts with;
    points_margins: None keeps the style's margins around the button and the list."""
    header, _ = tab_header("frmBackupRestoreHeader", "gridLayout_11", "label_84",
                           "lblBackupRestoreHeader", "Backup & Restore", icon_translated=True)
    side = side_column("verticalLayout_7", "spacerArchive", "label_85", MID + "archive.png")
    content, grid = white_panel("frmBackupRestoreContent", "QGridLayout", "gridLayout_16",
                                type_qualified=True)
    grid.add(section_title("label_104", "Restore Points"), 0, 0)
    points, points_grid = padded_frame("frame_8", points_layout, points_margins)
    points.policy("Preferred", "Expanding")
    points_grid.add(wide_button("btnBackupRestoreCreateRestorepoint", create_text), 0, 0)
    points_grid.add(spacer("spacerCreateRestorePoint", "h", "Expanding", spacer_width, 20), 0, 1)
    restore_points = Widget("RestorePointListWidget", "restorePointList")
    if profile:
        restore_points.prop("profile", enum(profile))
    if hidden_columns:
        restore_points.prop("hiddenColumns", flags(*(f"RestorePointListWidget::{column}"
                                                     for column in hidden_columns)))
    points_grid.add(restore_points, 1, 0, list_rows, 2)
    grid.add(points, points_row, 0)
    frame_tab(page, "gridLayout_12", "frmBackupRestoreBox", "gridLayout_17", header, side,
              content, vertical_spacing=18)


def build_backup_without_profile(page):
    build_backup(page, profile=None)


def build_firmware(page, notice_text=UPDATE_NOTICE, picture_translated=False):
    """picture_translated: the retranslation empties the side picture's text."""
    header, _ = tab_header("frmUpdateFirmwareHeader", "gridLayout", "label_69",
                           "lblUpdateFirmwareHeader", "Update Firmware", icon_translated=True)
    side = side_column("verticalLayout", "spacerWarning", "label_38", MID + "warning.png",
                       policy="Maximum", translated=picture_translated)
    content, grid = white_panel("frmUpdateFirmwareContent", "QGridLayout", "gridLayout_13")
    grid.add(section_title("label_64", "File based Update"), 1, 0)
    notice = label("label_53").flag("wordWrap", True).number("margin", 5)
    grid.add(notice.text(notice_text), 2, 0)
    row = grid.add(layout("QHBoxLayout", "horizontalLayout_42"), 3, 0)
    row.add(wide_button("btnUpdateFirmwareUpdateFromFile", "Update from file...",
                        policy=("Preferred", "Fixed")))
    row.add(spacer("spacerUpdateFromFile", "h", "Expanding", 535, 20))
    top = frame_tab(page, "gridLayout_30", "frmUpdateFirmwareBox", "gridLayout_2", header, side,
                    content, vertical_spacing=20)
    top.add(top_spacer("spacerUpdateFirmware"), 1, 0)


def parameter_table(sized_headers, table_row=1, reload_button=True):
    """sized_headers: the table's rows and columns have sizes of their own; False: its rows
    alternate in colour; None: a plain table. reload_button False: the table alone."""
    frame, grid = padded_frame("frame_19", "gridLayout_45")
    table = Widget("QTableView", "tableViewRnDEEPROM")
    if sized_headers is False:
        table.prop("alternatingRowColors", boolean(True))
    for header, size in (("horizontal", 80), ("vertical", 30)) if sized_headers else ():
        table.attr(f"{header}HeaderDefaultSectionSize", number(size))
        table.attr(f"{header}HeaderMinimumSectionSize", number(size))
    if not reload_button:
        grid.add(table, 0, 0)
        return frame
    grid.add(table, table_row, 0, 1, 2)
    grid.add(wide_button("btnRnDReloadEeprom", "Reload", policy=None), 0, 1)
    grid.add(spacer("spacerReloadEeprom", "h", "Expanding", 40, 20), 0, 0)
    return frame


def resets(name="frame_18", note=None):
    """note: a label beside the factory reset in place of the spacer beside the first one."""
    frame, grid = padded_frame(name, "gridLayout_14")
    grid.add(wide_button("btnRnDResetToApplication", "Reset to Application"), 0, 0)
    if note:
        grid.add(label(note[0]).text(note[1]), 2, 1)
    else:
        grid.add(spacer("spacerResets", "h", "Expanding", 40, 20), 0, 1)
    grid.add(Widget("QPushButton", "btnRnDResetToBootloader").text("Reset to Bootloader"), 1, 0)
    grid.add(Widget("QPushButton", "btnRnDResetToApplicationWithFactoryDefaults")
             .text("Reset with Factory Defaults"), 2, 0)
    return frame


def build_service(page, revision=True, sized_headers=True, reset_note=None, table_row=1,
                  reload_button=True):
    """revision: a row shows the firmware's revision below the init code; reset_note: (label,
    text) beside the factory reset; table_row: the parameter table's row below its button;
    reload_button False: no button reads the parameters again."""
    header, _ = tab_header("frmRnDHeader", "gridLayout_15", "label_103", "lblRndHeader",
                           "Research & Development", icon_translated=True)
    side = side_column("verticalLayout_8", "spacerDiagnostic", "label_107",
                       MID + "diagnostic.png")
    content, grid = white_panel("frmRnDContent", "QGridLayout", "gridLayout_20",
                                type_qualified=True)
    content.policy("Expanding", "Preferred")
    below = 1 if revision else 0
    if revision:
        revision_row = grid.add(layout("QHBoxLayout", "horizontalLayout_140"), 2, 0)
        revision_caption = label("label_130").policy("Fixed", "Preferred").min_size(89, 0)
        revision_row.add(revision_caption.number("margin", 5).text("SVN Revision"))
        revision_row.add(label("lblRnDInfoSVNRevision").policy("MinimumExpanding", "Preferred")
                         .text("Revision-Number"))
    grid.add(section_title("label_108", "Development Usage Only"), 0, 0)
    grid.add(section_title("label_110", "EEPROM"), 4 + below, 0)
    grid.add(section_title("label_111", "Reset"), 2 + below, 0)
    init_code = grid.add(layout("QHBoxLayout", "horizontalLayout_81"), 1, 0)
    init_code.add(label("label_22").number("margin", 5).text("Device Init Code"))
    init_code.add(label("lblRnDInfoInitCode").policy("Expanding", "Preferred")
                  .text("Init-Code", notr=True))
    grid.add(parameter_table(sized_headers, table_row, reload_button), 5 + below, 0)
    grid.add(resets(note=reset_note), 3 + below, 0)
    frame_tab(page, "gridLayout_37", "frmRnDBox", "gridLayout_21", header, side, content,
              vertical_spacing=18)
