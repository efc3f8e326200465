"""Information pages: backup and restore, firmware update, vibration analysis and service."""

from blocks import (boxed_page, frame, label, layout, notice_frame, option_value, section_label,
                    side_picture, spacer, titled_header, white_content_style, SMALL_BUTTON_FONT)
from formgen import Widget, font, number
import pictures


def small_button(name, caption):
    button = Widget("QPushButton", name).policy("Preferred", "Fixed").min_size(200, 20)
    return button.font(font(**SMALL_BUTTON_FONT)).text(caption)


def build_backup(page, _family):
    box, grid = boxed_page(page, "QGridLayout", "gridLayout_14", "frmBackupRestoreBox",
                           "QGridLayout", "gridLayout_17")
    box.policy("Preferred", "Preferred")

    grid.add(side_picture("verticalLayout_7", "verticalLayout_7", "label_85", "spacerArchive",
                          pictures.ARCHIVE), 1, 0)

    content = frame("frmBackupRestoreContent").style(
        white_content_style("frmBackupRestoreContent", type_qualified=True, buttons=True))
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_16")).layout
    content_grid.add(spacer("spacerCreateRestorepoint", "h", "Expanding", 40, 20), 1, 1)
    content_grid.add(section_label("label_104").text("Restore Points"), 0, 0, 1, 2)
    content_grid.add(Widget("RestorePointListWidget", "restorePointList"), 2, 0, 1, 2)
    content_grid.add(small_button("btnBackupRestoreCreateRestorepoint",
                                  "Create New Restore Point..."), 1, 0)
    grid.add(content, 1, 1)

    grid.add(titled_header("frmBackupRestoreHeader", "gridLayout_11", "label_84", pictures.LOGO,
                           "lblBackupRestoreHeader", "Backup & Restore",
                           logo_text_in_setup=False)[0], 0, 0, 1, 2)


def build_firmware(page, _family):
    box, grid = boxed_page(page, "QGridLayout", "gridLayout_3", "frmUpdateFirmwareBox",
                           "QGridLayout", "gridLayout_2")

    grid.add(titled_header("frmUpdateFirmwareHeader", "gridLayout", "label_69", pictures.LOGO,
                           "lblUpdateFirmwareHeader", "Firmware update",
                           logo_text_in_setup=False)[0], 0, 0, 1, 2)

    grid.add(side_picture("verticalLayout", "verticalLayout", "label_38", "spacerWarning",
                          pictures.WARNING, policy="Maximum", text_in_setup=True), 1, 0)

    content = frame("frmUpdateFirmwareContent").style(
        white_content_style("frmUpdateFirmwareContent", buttons=True))
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_13")).layout
    content_grid.add(section_label("label_64").text("File based Update"), 1, 0)
    row = content_grid.add(layout("QHBoxLayout", "horizontalLayout_42"), 3, 0)
    row.add(small_button("btnUpdateFirmwareUpdateFromFile", "Update from file..."))
    row.add(spacer("spacerUpdateFromFile", "h", "Expanding", 535, 20))
    explanation = label("label_53").flag("wordWrap", True).number("margin", 5)
    content_grid.add(explanation.text(
        'If you received an update file from ZORVAN Support Team you can upload it to your '
        'device using the "Update from file..." button.'), 2, 0)
    grid.add(content, 1, 1)

    page.layout.add(spacer("spacerFirmwarePage", "v", "Expanding", 20, 40), 1, 0)


# column, radio button, "value", caption
AXES = [
    (1, "radioButton", 0, "Gyro X"),
    (5, "radioButton_11", 4, "Acc Y"),
    (2, "radioButton_2", 1, "Gyro Y"),
    (3, "radioButton_3", 2, "Gyro Z"),
    (4, "radioButton_10", 3, "Acc X"),
]


def axis_option(name, value, caption, checked=None):
    option = Widget("QRadioButton", name).text(caption)
    if checked is not None:
        option.flag("checked", checked)
    return option_value(option, value).group("btnGrpFft")


def build_fft(page, family):
    """family: the FamilyCells of the form's family."""
    box, grid = boxed_page(page, "QGridLayout", "gridLayout_38", "frmFftBox", "QGridLayout",
                           "gridLayout_37", enabled=True)

    content = frame("frmFftContent").style(
        white_content_style("frmFftContent", type_qualified=True, buttons=True))
    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_34")).layout
    for column, name, value, caption in AXES:
        unchecked = name in family.unchecked_sensors
        content_grid.add(axis_option(name, value, caption, False if unchecked else None), 3,
                         column)
    content_grid.add(section_label("label_65").text("FFT Result"), 1, 0, 1, 8)
    start = Widget("QPushButton", "pb_startFft").min_size(60, 20)
    content_grid.add(start.font(font(**SMALL_BUTTON_FONT)).text("Activate"), 3, 0)
    content_grid.add(spacer("spacerFftOptions", "h", "Expanding", 40, 20), 3, 7)
    chart = Widget("FftWidget", "FFTWidget").min_size(0, 300).dynamic("margin", number(0))
    content_grid.add(chart, 2, 0, 1, 8)
    content_grid.add(axis_option("radioButton_12", 5, "Acc Z", checked=True), 3, 6)
    grid.add(content, 2, 1)

    grid.add(titled_header("frame_8", "gridLayout_22", "label_74", pictures.LOGO,
                           "lblBackupRestoreHeader_2", "Vibration analysis", shape=True)[0],
             0, 0, 1, 2)

    image = label("label_136", "").policy("Minimum", "Preferred").min_size(100, 0).max_size(100)
    grid.add(image.picture(pictures.DIAGNOSTIC).align("Qt::AlignHCenter", "Qt::AlignTop"), 2, 0)

    grid.add(notice_frame("frm_fftNoAccessible", "gridLayout_60", "label_27",
                          "lbl_basicSetupNotAccessible_2",
                          'Not accessible during initialization phase. Perform "Control Setup" '
                          'when device does not recognize receiver!', pictures.WARNING),
             1, 0, 1, 2)

    page.layout.add(spacer("spacerFftPage", "v", "Expanding", 20, 609), 1, 0)


def build_service(page, _family):
    box, grid = boxed_page(page, "QGridLayout", "gridLayout_12", "frmRnDBox", "QGridLayout",
                           "gridLayout_21")
    box.policy("Preferred", "Expanding")

    header, _ = titled_header("frmRnDHeader", "gridLayout_15", "label_103", pictures.LOGO,
                              "lblRndHeader", "Research & Development", logo_text_in_setup=False)
    grid.add(header.max_size(height=42), 0, 0, 1, 2)

    grid.add(side_picture("verticalLayout_8", "verticalLayout_8", "label_107", "spacerDiagnostic",
                          pictures.DIAGNOSTIC), 1, 0)

    content = frame("frmRnDContent").policy("Expanding", "Preferred")
    content.style(white_content_style("frmRnDContent", type_qualified=True))
    rows = content.set_layout(layout("QGridLayout", "gridLayout_20")).layout
    revision = rows.add(layout("QHBoxLayout", "horizontalLayout_140"), 2, 0)
    revision_caption = label("label_130").policy("Preferred", "Preferred").min_size(89, 0)
    revision.add(revision_caption.text("SVN Revision").number("margin", 5))
    revision.add(label("lblRnDInfoSVNRevision").policy("MinimumExpanding", "Preferred")
                 .text("Revision-Number"))
    rows.add(section_label("label_108").text("Development Usage Only"), 0, 0)
    rows.add(section_label("label_110").text("EEPROM"), 5, 0)
    rows.add(section_label("label_111").text("Reset"), 3, 0)
    init_code = rows.add(layout("QHBoxLayout", "horizontalLayout_81"), 1, 0)
    init_code.add(label("label_22").text("Device Init Code").number("margin", 5))
    init_code.add(label("lblRnDInfoInitCode").policy("Expanding", "Preferred")
                  .text("Init-Code", notr=True))
    rows.add(parameter_memory(), 6, 0)
    rows.add(resets(), 4, 0)
    grid.add(content, 1, 1)


def parameter_memory():
    block = Widget("QFrame", "frame_19")
    grid = block.set_layout(layout("QGridLayout", "gridLayout_45", margins=(5, 5, 5, 5))).layout
    reload_button = Widget("QPushButton", "btnRnDReloadEeprom").min_size(200, 0).text("Reload")
    grid.add(reload_button, 0, 1)
    grid.add(spacer("spacerReloadEeprom", "h", "Expanding", 40, 20), 0, 0)
    table = Widget("QTableView", "tableViewRnDEEPROM").policy("Expanding", "Expanding", 0, 10)
    table.attr("horizontalHeaderDefaultSectionSize", number(80))
    table.attr("horizontalHeaderMinimumSectionSize", number(80))
    table.attr("verticalHeaderDefaultSectionSize", number(30))
    table.attr("verticalHeaderMinimumSectionSize", number(30))
    grid.add(table, 1, 0, 1, 2)
    return block


def resets():
    block = Widget("QFrame", "frame_18")
    grid = block.set_layout(layout("QGridLayout", "gridLayout_30", margins=(5, 5, 5, 5))).layout
    to_application = Widget("QPushButton", "btnRnDResetToApplication")
    grid.add(to_application.policy("Preferred", "Fixed").min_size(200, 0)
             .text("Reset to Application"), 0, 0)
    grid.add(spacer("spacerResets", "h", "Expanding", 40, 20), 0, 1)
    grid.add(Widget("QPushButton", "btnRnDResetToBootloader").text("Reset to Bootloader"), 1, 0)
    grid.add(Widget("QPushButton", "btnRnDResetToApplicationWithFactoryDefaults")
             .text("Reset with Factory Defaults"), 2, 0)
    return block

