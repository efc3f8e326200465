"""Control Setup page: the function assignment of the governor (AUX 2) and AttitudeControl
channels."""

from blocks import (BOLD_FONT, adjust_button, box_content_style, frame, label, layout,
                    letter_label, row_title, spacer, titled_header)
from formgen import Widget, boolean, font

LOGO = ":/KM5x1/Resources/png/small/zorvan.png"

ASSIGNMENT_HELP = (
    '<html><div style="width: 100px;">Here you see which radio channels are used to control '
    'the optional functions. Click "Scan" button to start automatic assignment. In the '
    'following you simply move the stick or switch on your radio you like to use.</div></html>')

# Points in creation order: grid row, letter, badge, title cell, its layout, title label, title,
# spacer width, Skip button, channel cell, its layout, channel label, placeholder.
POINTS = [
    (5, "A", "label_159", "frmControlOverviewA0", "horizontalLayout_213", "label_62",
     "Governor channel / AUX 2 output", 100, "pb_skipGovChannel", "frmControlSetupOverviewA",
     "horizontalLayout_277", "lblControlGovernorChannel", "1"),
    (6, "B", "label_157", "frmControlOverviewB0", "horizontalLayout_212", "label_86",
     "AttitudeControl channel", 0, "pb_skipAttChannel", "frmControlSetupOverviewB",
     "horizontalLayout_385", "lblControlAttitudeChannel", "2"),
]


def build(page, _family):
    top = page.set_layout(layout("QFormLayout", "formLayout")).layout
    box = frame("frmControlOverviewBox").flag("enabled", True)
    box.style(f"#frmControlOverviewBox {{\n\tbackground-color: rgb(192, 192, 192);\n"
              f"\tborder-radius: 10px;\n}}")
    box_layout = box.set_layout(layout("QFormLayout", "formLayout_4")).layout
    top.add(box, 1, 0)
    top.add(spacer("spacerControlPage", "h", "Expanding", 0, 20), 1, 1)

    header, _ = titled_header("frmControlSetupOverviewHeader", "gridLayout_31", "label_76", LOGO,
                              "lblControlSetupOverviewHeader", "Control Setup")
    box_layout.add(header, 0, 0, 1, 2)
    box_layout.add(spacer("spacerControlHeader", "v", "Fixed", 20, 10), 1, 0)

    content = Widget("QFrame", "frmControlOverviewContent")
    content.style(box_content_style("frmControlOverviewContent"))
    grid = content.set_layout(layout("QGridLayout", "gridLayout_35", spacing=1,
                                     margins=(0, 0, 0, None))).layout
    box_layout.add(content, 2, 0, 1, 2)

    grid.add(assignment_bar(), 3, 0, 1, 5)
    grid.add(spacer("spacerControlBar", "v", "Fixed", 20, 10), 4, 3)
    for point in POINTS:
        add_point(grid, *point)


def assignment_bar():
    bar = frame("frame_21").min_size(320, 0)
    box = bar.set_layout(layout("QHBoxLayout", "horizontalLayout_333",
                                margins=(0, 0, 0, 0))).layout
    box.add(row_title("lblControlOverviewA", "Function assignment", ASSIGNMENT_HELP)
            .font(font(**BOLD_FONT)))
    start = adjust_button("pbScanRx", "Start").min_size(60, 20).max_size(60)
    box.add(start.cursor("PointingHandCursor"))
    box.add(spacer("spacerControlStart", "h", "Fixed", 10, 20))
    return bar


def add_point(grid, row, letter, badge, title_cell, title_layout, title_name, title,
              spacer_width, skip_name, channel_cell, channel_layout, channel_name, placeholder):
    grid.add(letter_label(badge, letter, min_height=25), row, 0)

    cell = frame(title_cell)
    box = cell.set_layout(layout("QHBoxLayout", title_layout, margins=(0, 0, 0, 0))).layout
    box.add(label(title_name).font(font(**BOLD_FONT)).text(title).number("margin", 5))
    box.add(spacer(f"spacerControl{letter}", "h", "Expanding", spacer_width, 20))
    skip = adjust_button(skip_name, "Skip").flag("enabled", True)
    skip.min_size(60, 20).max_size(60, 20).dynamic("autohide", boolean(True))
    box.add(skip)
    grid.add(cell, row, 1)
    if letter == "A":
        grid.add(spacer("spacerControlChannel", "h", "Expanding", 80, 20), row, 2)

    if letter == "A":
        channel = frame(channel_cell, shadow=None).min_size(100, 0)
    else:
        channel = frame(channel_cell).min_size(30, 0)
    channel_box = layout("QHBoxLayout", channel_layout, spacing=6, margins=(0, 0, 0, 0))
    if letter == "A":
        channel_box.prop("sizeConstraint", __import__("formgen").enum(
            "QLayout::SetDefaultConstraint"))
    channel.set_layout(channel_box)
    shown = label(channel_name).flag("enabled", True).align("Qt::AlignCenter")
    channel_box.add(shown.text(placeholder))
    grid.add(channel, row, 3)
