"""The custom copter-type page of the multirotor line: the header with letter, title,
"Activate" and status, and the motor-mixer table of eight motors by four factors."""

from blocks import label, layout, spacer
from formgen import Form, Widget, boolean, font, number, rect, string

FONT_FAMILY = "Myriad Pro"
WHITE = "background-color: rgb(255, 255, 255);"
FADE_WHITE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
              "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));")
FADE_GREY = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
             "stop:0 rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));")
RADIUS = "border-radius: 10px;"

# Header text of each column; row r of column c is the parameter base + r.
COLUMNS = ["Thrust", "Elevator", "Aileron", "Rudder"]
MOTORS = 8


def rule(selector, *declarations):
    return selector + " {\n" + "\n".join("\t" + line for line in declarations) + "\n}"


def panel(name, sheet):
    widget = Widget("QFrame", name).frame_shape("StyledPanel", "Raised")
    return widget.style(sheet)


def header_font(bold=False):
    return font(FONT_FAMILY, bold=True) if bold else font(FONT_FAMILY)


def build():
    root = Widget("QWidget", "TYPlusMCCustomCopterTypeWidget")
    root.prop("geometry", rect(0, 0, 1116, 883))
    grid = root.set_layout(layout("QGridLayout", "gridLayout", margins=(0, 0, 0, 0))).layout

    page = Widget("QFrame", "frmCustomCopterType").frame_shape("StyledPanel", "Plain")
    page.style(rule("#frmCustomCopterType", WHITE))
    grid.add(page, 0, 0)
    page_grid = page.set_layout(layout("QGridLayout", "gridLayout_29")).layout
    back = label("lblBack", '<a href="mainView">back</a>')
    page_grid.add(back, 0, 0)
    box = panel("frmCustomControlBehaveBox",
                rule("#frmCustomControlBehaveBox", "background-color: rgb(192, 192, 192);",
                     RADIUS))
    page_grid.add(box, 1, 0)
    page_grid.add(spacer("verticalSpacer", "v", "Expanding", 20, 40), 2, 0)

    box_grid = box.set_layout(layout("QGridLayout", "gridLayout_4")).layout
    header = panel("frmCustomControlBehaveHeader", rule(".QFrame", FADE_WHITE, RADIUS))
    box_grid.add(header, 0, 0, 1, 2)
    side = layout("QVBoxLayout", "verticalLayout_6")
    side.add(spacer("verticalSpacer_2", "v", "Fixed", 20, 10))
    side_label = label("label_62", "")
    side_label.policy("Minimum", "Preferred").min_size(100, 0).max_size(100)
    side_label.align("Qt::AlignHCenter", "Qt::AlignTop")
    side.add(side_label)
    box_grid.add(side, 1, 0)
    content = panel("frmCustomControlBehaveContent",
                    rule("#frmCustomControlBehaveContent", WHITE, RADIUS))
    content.policy("Expanding", "Preferred")
    box_grid.add(content, 1, 1)

    header_grid = header.set_layout(layout("QGridLayout", "gridLayout_2")).layout
    letter = label("label_80", "B", notr=True).font(header_font(bold=True))
    letter.dynamic("fontPointSizeIncrement", number(2))
    letter.min_size(25, 0).align("Qt::AlignCenter").number("margin", 5)
    letter.style("background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\n" + RADIUS)
    header_grid.add(letter, 0, 0)
    title = label("label_81", "Setup: Copter type").font(header_font())
    title.dynamic("fontPointSizeIncrement", number(4))
    title.number("indent", 5).policy("Expanding", "Preferred")
    header_grid.add(title, 0, 1)
    activate = Widget("QPushButton", "btnCustomCopterTypeActivate").text("Activate")
    activate.policy("Fixed", "Fixed").min_size(200, 0)
    header_grid.add(activate, 0, 2)
    status = label("lblCustomCopterTypeStatus", "Status").font(header_font(bold=True))
    status.dynamic("fontPointSizeIncrement", number(4))
    header_grid.add(status, 0, 3)

    content_grid = content.set_layout(layout("QGridLayout", "gridLayout_10")).layout
    heading = label("label_83", "Number of motors and throttle mixing").font(header_font())
    heading.dynamic("fontPointSizeIncrement", number(3))
    heading.number("margin", 5).number("indent", 5).style(FADE_GREY + "\n" + RADIUS)
    content_grid.add(heading, 0, 0, 1, 2)
    table = Widget("QTableWidget", "twCustomQuad").policy("Expanding", "Expanding")
    table.attr("horizontalHeaderCascadingSectionResizes", boolean(False))
    table.attr("horizontalHeaderStretchLastSection", boolean(False))
    table.attr("verticalHeaderStretchLastSection", boolean(False))
    table.add_header_items("row", [str(motor) for motor in range(1, MOTORS + 1)],
                           "AlignHCenter|AlignVCenter")
    table.add_header_items("column", COLUMNS)
    content_grid.add(table, 1, 0)
    content_grid.add(spacer("horizontalSpacer", "h", "Expanding", 40, 20), 1, 1)
    return Form("TYPlusMCCustomCopterTypeWidget", root)
