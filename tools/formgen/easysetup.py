"""Blocks of the Tyrlin Plus easy-setup forms (FBL 3.2 to 4.2): the box of a tab with its
header, the menu-point grid with its status-LED row, letter and title cells and option
cells, and the frame tabs' side picture, content panel and section titles.

A tab table names every object and passes what differs from tab to tab; the blocks
only know the conventions the forms share.
"""

from blocks import (led_header_style, letter_label_style, menu_panel_style, page_box_style,
                    box_header_style, section_label_style, white_content_style, layout, label,
                    spacer, cell)
from formgen import Widget, boolean, font, number, string

SMALL = ":/TYPlus/Resources/png/small/"
MID = ":/TYPlus/Resources/png/mid/"
LARGE = ":/TYPlus/Resources/png/large/"
LOGO = SMALL + "zorvan.png"

# grid column: picture, the LED state it shows
LED_STATES = {
    2: ("StatusLED_black.png", "off"),
    3: ("purple_flash.png", "purple flashing"),
    4: ("StatusLED_purple.png", "purple"),
    5: ("StatusLED_redBlink.png", "red flashing"),
    6: ("StatusLED_red.png", "red"),
    7: ("StatusLED_blueBlink.png", "blue flashing"),
    8: ("StatusLED_blue.png", "blue"),
    9: ("rot_blau.png", "red/blue"),
}

# The same states by name: their pictures.
LED_PICTURES = {state: picture for picture, state in LED_STATES.values()}

HELP = '<html><div style="width: 100px;">{}</div></html>'
OPTION_HELP = "<html><div>{}</div></html>"
LEGEND = "°  not adjustable with Rotavis\n* factory default setting\n"
FOOTNOTE = "* factory default setting"


def titled(text):
    return f"<b>{text}</b>"


def bold():
    return font(bold=True)


def box_frame(name, layout_cls, layout_name, shape="StyledPanel"):
    """The rounded grey box of a tab; returns it and its layout."""
    box = Widget("QFrame", name).style(page_box_style(name))
    if shape:
        box.frame_shape(shape, "Raised")
    return box, box.set_layout(layout(layout_cls, layout_name)).layout


def tab_header(name, layout_name, icon_name, title_name, title, icon_translated=False,
               title_translated=True, title_policy=("Expanding", "Preferred")):
    """A header frame: the maker's icon at (0,0), the tab's heading at (0,1)."""
    header = Widget("QFrame", name).style(box_header_style())
    grid = header.set_layout(layout("QGridLayout", layout_name)).layout
    icon = label(icon_name, "", notr=not icon_translated).picture(LOGO)
    grid.add(icon, 0, 0)
    heading = label(title_name).policy(*title_policy).font(font(family="Myriad Pro"))
    heading.number("indent", 5).dynamic("fontPointSizeIncrement", number(4))
    grid.add(heading.text(title, notr=not title_translated), 0, 1)
    return header, grid


def section_title(name, text):
    title = label(name).font(font(family="Myriad Pro")).style(section_label_style())
    title.number("margin", 5).number("indent", 5).dynamic("fontPointSizeIncrement", number(3))
    return title.text(text)


def white_panel(name, layout_cls, layout_name, type_qualified=False):
    panel = Widget("QFrame", name).style(white_content_style(name, type_qualified))
    panel.frame_shape("StyledPanel", "Raised")
    return panel, panel.set_layout(layout(layout_cls, layout_name)).layout


def side_column(layout_name, spacer_name, picture_name, picture=None, policy="Minimum",
                translated=True, gap_above=True):
    """The picture beside a frame tab's content: 100 wide, at the top; gap_above False puts
    the 10-pixel gap below the picture."""
    column = layout("QVBoxLayout", layout_name)
    gap = spacer(spacer_name, "v", "Fixed", 20, 10)
    if gap_above:
        column.add(gap)
    image = label(picture_name).policy(policy, "Preferred").min_size(100, 0).max_size(100)
    if picture:
        image.picture(picture)
    image.align("Qt::AlignHCenter", "Qt::AlignTop").text("", notr=not translated)
    column.add(image)
    if not gap_above:
        column.add(gap)
    return column


def top_spacer(name, height=0):
    """Keeps a tab's box at the top of the page."""
    return spacer(name, "v", "Expanding", 20, height)


class MenuGrid:
    """The grid of a menu tab: letters in column 0, titles in column 1, option cells from
    column 2 on, inside a grey panel whose 1-pixel spacing shows as lines."""

    def __init__(self, panel_name, layout_name):
        self.panel = Widget("QFrame", panel_name).style(menu_panel_style(panel_name))
        self.grid = self.panel.set_layout(layout("QGridLayout", layout_name, spacing=1,
                                                 margins=(0, 0, 0, None))).layout

    def add(self, node, row, column, row_span=1, column_span=1):
        return self.grid.add(node, row, column, row_span, column_span)

    def led_row(self, row, header_name, cells, header_policy="Minimum", indent=True):
        """The status-LED header over columns 0 and 1, and one picture cell per column.

        cells: (column, frame, layout, picture label, settings) with the settings
        "label_width", "frame_width", "margin" (None: the label keeps its default),
        "panel" (styled panel, raised), "plain" (no frame, plain shadow), "state" (the
        state the cell shows where it is not the column's usual one), "margins" (the
        frame's layout).
        """
        header = label(header_name).font(bold()).style(led_header_style())
        header.policy(header_policy, "Preferred").align("Qt::AlignRight", "Qt::AlignVCenter")
        header.number("margin", 5)
        if indent:
            header.number("indent", 5)
        self.add(header.text("Status-LED"), row, 0, 1, 2)
        for column, frame_name, layout_name, label_name, settings in cells:
            self.add(led_cell(column, frame_name, layout_name, label_name, **settings), row,
                     column)

    def point(self, row, letter_name, letter, title_name, title, help_text=None, first=False,
              letter_margin=5, help_end="", row_span=1, bold_title=True):
        """A menu point's letter and title; the title's help text is its tool tip.

        bold_title: the whole title is bold; otherwise it carries its own markup."""
        self.add(letter_cell(letter_name, letter, first, letter_margin), row, 0)
        heading = label(title_name).number("margin", 5)
        heading.text(titled(title) if bold_title else title)
        if help_text is not None:
            heading.tooltip(HELP.format(help_text) + help_end)
        self.add(heading, row, 1, row_span)
        return heading


def menu_header_and_grid(header_names, title, panel_name, grid_layout, led_row, led_header,
                         led_cells, icon_translated=False, **led_settings):
    """A menu tab's header, and its grid with the status-LED row in place.

    header_names: the header frame, its layout, the icon and the title label."""
    header, _ = tab_header(*header_names, title, icon_translated=icon_translated)
    grid = MenuGrid(panel_name, grid_layout)
    grid.led_row(led_row, led_header, led_cells, **led_settings)
    return header, grid


def led_cell(column, frame_name, layout_name, label_name, label_width=None, frame_width=None,
             margin=2, panel=False, plain=False, state=None, margins=(1, 1, 1, 1)):
    picture, state = LED_STATES[column] if state is None else (LED_PICTURES[state], state)
    frame = Widget("QFrame", frame_name)
    if panel:
        frame.frame_shape("StyledPanel", "Raised")
    elif plain:
        frame.frame_shape("NoFrame", "Plain")
    if frame_width:
        frame.min_size(frame_width, 0)
    box = frame.set_layout(layout("QHBoxLayout", layout_name, margins=margins)).layout
    light = label(label_name)
    if label_width:
        light.min_size(label_width, 0)
    light.text("").tooltip(state).picture(SMALL + picture).align("Qt::AlignCenter")
    if margin is not None:
        light.number("margin", margin)
    box.add(light)
    return frame


def letter_cell(name, letter, first=False, margin=5):
    """A menu point's letter, white on orange; the first one sets the column's width."""
    cell_label = label(name)
    if first:
        cell_label.policy("Maximum", "Preferred").min_size(25, 0)
    cell_label.font(bold()).style(letter_label_style()).align("Qt::AlignCenter")
    if margin is not None:
        cell_label.number("margin", margin)
    return cell_label.text(letter)


def option(name, text, properties, group, tooltip=None, policy=None):
    """A radio button with the parameter values it stands for.

    text: None leaves it unset, "" sets an empty translated text.
    tooltip: a text, or (text, translated).
    """
    button = Widget("QRadioButton", name)
    if policy:
        button.policy(*policy)
    if tooltip is not None:
        text_of, translated = tooltip if isinstance(tooltip, tuple) else (tooltip, True)
        button.tooltip(text_of, notr=not translated)
    if text is not None:
        button.text(text)
    for prop, value in properties:
        button.dynamic(prop, number(value))
    return button.group(group)


def option_cell(frame_name, layout_name, *controls, right=0, value=None):
    """A frame holding an option's button (and the spin box or label beside it)."""
    frame = cell(frame_name, layout_name, *controls, margins=(5, 0, right, 0))
    if value is not None:
        frame.dynamic("value", number(value))
    return frame


def text_cell(frame_name, layout_name, text_label, plain=False):
    """A frame that holds an instruction across the option columns."""
    frame = Widget("QFrame", frame_name)
    if plain:
        frame.frame_shape("NoFrame", "Plain")
    box = frame.set_layout(layout("QHBoxLayout", layout_name, margins=(5, 0, 5, 0))).layout
    box.add(text_label)
    return frame


def instruction(name, text):
    return label(name).align("Qt::AlignCenter").text(text)


def legend(name):
    return label(name).align("Qt::AlignLeft", "Qt::AlignVCenter").text(LEGEND)


def footnote(name):
    """The note under a grid that explains the factory-default mark alone."""
    return label(name).align("Qt::AlignRight", "Qt::AlignVCenter").text(FOOTNOTE)


def menu_tab(page, page_layout, box_name, box_layout, header, grid, legend_name, spacer_name,
             spacer_height=0, vertical_spacing=18, note=legend, box_shape="StyledPanel"):
    """A menu tab: the box at the top of the page holding header, grid and the note under
    it (made by note from legend_name); box_shape None leaves the box without a frame."""
    top = page.set_layout(layout("QGridLayout", page_layout,
                                 vertical_spacing=vertical_spacing)).layout
    box, box_grid = box_frame(box_name, "QGridLayout", box_layout, shape=box_shape)
    box_grid.add(header, 0, 0)
    box_grid.add(grid.panel, 1, 0)
    box_grid.add(note(legend_name), 2, 0)
    top.add(box, 0, 0)
    top.add(top_spacer(spacer_name, spacer_height), 1, 0)
    return box


def frame_tab(page, page_layout, box_name, box_layout, header, side, content, box_row=0,
              **layout_settings):
    """A frame tab: header over both columns, side picture, content panel; returns the
    page's layout."""
    top = page.set_layout(layout("QGridLayout", page_layout, **layout_settings)).layout
    box, box_grid = box_frame(box_name, "QGridLayout", box_layout)
    box_grid.add(header, 0, 0, 1, 2)
    box_grid.add(side, 1, 0)
    box_grid.add(content, 1, 1)
    top.add(box, box_row, 0)
    return top


def auto_fill_off(widget):
    return widget.prop("autoFillBackground", boolean(False))


class Theme:
    """A family's own look over the blocks' one: its picture folder and file names, and the
    style sheets of the header band, the header title, the section titles and the letters.

    pictures: {file name the blocks use: the family's file name}; None keeps a style;
    sheets: {object name: the style sheet the family writes for that frame}."""

    def __init__(self, folder, pictures, header_band=None, header_title=None,
                 section_title=None, letter=None, sheets=None):
        self.folder = folder
        self.pictures = pictures
        self.header_band = header_band
        self.header_title = header_title
        self.section_title = section_title
        self.letter = letter
        self.sheets = sheets or {}


def apply_theme(root, theme):
    """Gives every block under root the theme's pictures and styles."""
    restyled = {box_header_style(): theme.header_band, section_label_style(): theme.section_title,
                letter_label_style(): theme.letter}
    for node in root.walk():
        if not isinstance(node, Widget):
            continue
        for _, value, _ in node.props:
            for part in value.walk():
                if part.text and ":/TYPlus/" in part.text:
                    part.text = part.text.replace(":/TYPlus/", theme.folder)
                    for ours, theirs in theme.pictures.items():
                        part.text = part.text.replace("/" + ours, "/" + theirs)
        style = node.get("styleSheet")
        if style is not None and node.name in theme.sheets:
            style.text = theme.sheets[node.name]
        elif style is not None and restyled.get(style.text):
            style.text = restyled[style.text]
        increment = next((value.text for prop, value, stdset in node.props
                          if prop == "fontPointSizeIncrement" and not stdset), None)
        if increment == "4" and theme.header_title:
            node.put("styleSheet", string(theme.header_title, notr=True))
