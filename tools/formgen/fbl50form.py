"""The frame of the FBL 5.0 setup forms that the families share: the top-level widget, the
tab widget with its eleven pages in order, the widgets of other libraries and the spin boxes
that drive their bars. A family passes its form name, its width, one builder per page and
the table of what its pages set differently (fbl50pages/family.py)."""

from formgen import CustomWidget, Form, Widget, enum, rect, string
from blocks import layout

# page object, title, in tab order
PAGES = [
    ("tabDeviceInformation", "Device Overview"),
    ("tabExpert", "Control Setup"),
    ("tabSetupOverview", "Basic Setup"),
    ("tabParameterOverview", "Parameters (1)"),
    ("tab", "Parameters (2)"),
    ("tab_2", "Parameters (3)"),
    ("tabGovernor", "Governor"),
    ("tabBackupAndRestore", "Backup and Restore"),
    ("tabUpdateFirmware", "Firmware update"),
    ("tabFft", "FFT"),
    ("tabRnD", "RnD"),
]

# spin box, progress bar: the form's own connections, in this order
GAIN_BARS = [
    ("sb_tailGyroGain", "progressBar_3"),
    ("sbCustomFFCyclic", "pbCustomFFCyclic"),
    ("sbCustomPGain", "pbCustomPGain"),
    ("sb_cyclicGain", "progressBar_2"),
    ("sb_cyclicGain_3", "progressBar_12"),
    ("sb_cyclicFeedForward", "progressBar"),
    ("sb_cyclicGain_2", "progressBar_8"),
    ("sbCustomFFThrust", "pbCustomFFThrust"),
    ("sb_attitudeGain_fm3", "progressBar_15"),
    ("sb_tailGyroGain_3", "progressBar_9"),
    ("sb_tailGyroDynamic_2", "progressBar_6"),
    ("sb_attitudeGain_fm2", "progressBar_14"),
    ("sb_tailGyroDynamic_3", "progressBar_10"),
    ("sb_cyclicFeedForward_2", "progressBar_7"),
    ("sb_tailGyroDynamic", "progressBar_4"),
    ("sb_cyclicFeedForward_3", "progressBar_11"),
    ("sb_attitudeGain", "progressBar_13"),
    ("sb_tailGyroGain_2", "progressBar_5"),
]


def build_form(form_name, width, builders, family):
    """builders: one function per page of PAGES, in the same order, that fills the page; each
    is called with the page and family, the family's FamilyCells."""
    root = Widget("QWidget", form_name)
    root.prop("windowModality", enum("Qt::WindowModal"))
    root.prop("geometry", rect(0, 0, width, 780))
    root.policy("Preferred", "Preferred")
    grid = root.set_layout(layout("QGridLayout", "gridLayout_8", margins=(0, 0, 0, 0))).layout

    tabs = Widget("QTabWidget", "tabWidget").flag("enabled", True).style("")
    tabs.tooltip("")
    tabs.number("currentIndex", 0)
    tabs.flag("tabsClosable", False).flag("tabBarAutoHide", False)
    for (name, title), build in zip(PAGES, builders, strict=True):
        page = Widget("QWidget", name)
        build(page, family)
        tabs.add_page(page, string(title))
    grid.add(tabs, 0, 0)

    form = Form(form_name, root)
    form.custom_widgets = [
        CustomWidget("DKNetOnlineContent", "QWidget", "onlinecontent.h"),
        CustomWidget("FftWidget", "QFrame", "FftWidget.h"),
        CustomWidget("RestorePointListWidget", "QWidget", "restorepointlistwidget.h"),
    ]
    for spin_box, bar in GAIN_BARS:
        form.connect(spin_box, "valueChanged(int)", bar, "setValue(int)")
    return form
