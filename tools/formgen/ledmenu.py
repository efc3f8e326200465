"""Blocks of the black-and-white setup forms whose menus are status-LED grids: a tab box with a
black header band, white content frames with black section bars, and menu grids of white
cells (black letter cells, a legend row of LED pictures, option cells with radio buttons).

The style sheets are written as the forms keep them (one declaration a line, braces on lines
of their own). A family names every object in its tables; the blocks know only the look.
"""

from blocks import label, layout, led_header_style, spacer
from easysetup import option
from fbl4xmain import BLACK_FADE, MYRIAD, WHITE_TEXT
from formgen import Form, Widget, boolean, flags, font, number, rect, string

GREY = "rgb(192, 192, 192)"
WHITE = "rgb(255, 255, 255)"
HEADER_BAND = ".QFrame\n{\n" + BLACK_FADE + "\n}"
SECTION_BAR = WHITE_TEXT + "\n" + BLACK_FADE
LETTER = "background-color: rgb(0, 0, 0);\n" + WHITE_TEXT
# The legend caption fades in from the left: from transparent, or from the grid's grey.
LEGEND_FROM_CLEAR = led_header_style()
LEGEND_FROM_GREY = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                    "stop:0 rgba(192, 192, 192, 255), stop:1 rgba(255, 255, 255, 255))")
FOOTNOTE = "* factory default setting"
LINKS = ("Qt::LinksAccessibleByKeyboard", "Qt::LinksAccessibleByMouse")

# LED state: picture file, the tool tip that names it
LED = {
    "off": ("StatusLED_black.png", "off"),
    "purple flashing": ("StatusLED_purpleBlink.png", "purple flashing"),
    "purple": ("StatusLED_purple.png", "purple"),
    "red flashing": ("StatusLED_redBlink.png", "red flashing"),
    "red": ("StatusLED_red.png", "red"),
    "blue flashing": ("StatusLED_blueBlink.png", "blue flashing"),
    "blue": ("StatusLED_blue.png", "blue"),
}
# The option columns from column 2 on: six states, or seven with purple flashing.
SIX_STATES = ["off", "purple", "red flashing", "red", "blue flashing", "blue"]
SEVEN_STATES = ["off", "purple flashing", "purple", "red flashing", "red", "blue flashing", "blue"]


def rule(selector, *declarations, trailing=""):
    """A style rule with one declaration a line."""
    body = "".join(f"{declaration};\n" for declaration in declarations)
    return f"{selector}\n{{\n{body}}}{trailing}"


class MenuPage:
    """How a menu tab's page holds its box: the page grid's vertical spacing (None: the
    style's), the size of the spacer that keeps the box at the top and the box's frame shape
    (None: the frame defaults; otherwise a raised panel of that shape)."""

    def __init__(self, vertical_spacing=None, spacer_size=(10, 10), shape=None):
        self.vertical_spacing = vertical_spacing
        self.spacer_size = spacer_size
        self.shape = shape


class Look:
    """A family's picture folder (":/KM5x0/Resources/png/"), its icon in the small folder and
    its styles: header band, header title, section bars and letter cells; menu_page: how its
    menu tabs hold their boxes."""

    def __init__(self, pictures, icon, band=HEADER_BAND, title=WHITE_TEXT, section=SECTION_BAR,
                 letter=LETTER, menu_page=None):
        self.pictures = pictures
        self.icon = icon
        self.band = band
        self.title = title
        self.section = section
        self.letter = letter
        self.menu_page = menu_page or MenuPage()

    def small(self, name):
        return self.pictures + "small/" + name

    def mid(self, name):
        return self.pictures + "mid/" + name


def box(name, layout_name, shape=None):
    """The rounded grey box that carries a tab; shape "StyledPanel" draws a raised panel."""
    frame = Widget("QFrame", name).style(rule(f"#{name}", f"background-color: {GREY}",
                                              "border-radius: 10px"))
    if shape:
        frame.frame_shape(shape, "Raised")
    return frame, frame.set_layout(layout("QGridLayout", layout_name)).layout


def header_label(name, text, notr=False, indent=True, style=WHITE_TEXT):
    """style None: the label keeps the band's text colour."""
    heading = label(name).font(font(family=MYRIAD))
    if style:
        heading.style(style)
    heading.policy("Expanding", "Preferred")
    if indent:
        heading.number("indent", 5)
    return heading.dynamic("fontPointSizeIncrement", number(4)).text(text, notr)


def header(look, name, layout_name, icon_name, title, icon_in_texts=False, min_height=None):
    """The black band at the top of a box: the family icon at (0,0), the title label at (0,1).

    title: the header label; icon_in_texts: the retranslation, not the set-up, empties the
    icon's text."""
    band = Widget("QFrame", name)
    if min_height:
        band.min_size(0, min_height)
    band.style(look.band)
    grid = band.set_layout(layout("QGridLayout", layout_name)).layout
    grid.add(label(icon_name, "", notr=not icon_in_texts).picture(look.small(look.icon)), 0, 0)
    grid.add(title, 0, 1)
    return band, grid


def section(name, text):
    """The black bar that opens a section of a content frame."""
    bar = label(name).font(font(family=MYRIAD)).style(SECTION_BAR)
    bar.number("margin", 5).number("indent", 5).dynamic("fontPointSizeIncrement", number(3))
    return bar.text(text)


def content(name, layout_name, qualified=False, trailing="\n"):
    """The white frame beside a tab's picture; qualified: the selector names the class too."""
    selector = f"QFrame#{name}" if qualified else f"#{name}"
    frame = Widget("QFrame", name).style(rule(selector, f"background-color: {WHITE}",
                                              "border-radius: 10px", trailing=trailing))
    frame.frame_shape("StyledPanel", "Raised")
    return frame, frame.set_layout(layout("QGridLayout", layout_name)).layout


def wide_button(name, text, policy=None):
    button = Widget("QPushButton", name)
    if policy:
        button.policy(*policy)
    return button.min_size(200, 0).text(text)


def link(name, target, tooltip, interaction=True):
    """A "Custom" link; interaction: reachable by mouse and keyboard, opened by no browser."""
    custom = label(name)
    if interaction:
        custom.prop("textInteractionFlags", flags(*LINKS))
        custom.prop("openExternalLinks", boolean(False))
    return custom.text(f'<a href="{target}">Custom</A>').tooltip(tooltip)


def framed_tab(page, page_layout, band, picture_column, panel, box_name, box_layout,
               shape="StyledPanel"):
    """The tab pattern: the box at (0,0) of the page; in it the band over two columns, the
    picture column at (1,0) and the content frame at (1,1). Returns the page's grid."""
    top = page.set_layout(layout("QGridLayout", page_layout)).layout
    frame, grid = box(box_name, box_layout, shape)
    grid.add(band, 0, 0, 1, 2)
    grid.add(picture_column, 1, 0)
    grid.add(panel, 1, 1)
    top.add(frame, 0, 0)
    return top


class Grid:
    """A menu grid: white cells with 1-pixel grey lines in a grey frame, the letter cells in
    column 0, the titles in column 1 and one option column per LED state from column 2 on."""

    def __init__(self, name, layout_name, sheet, states, cell_layouts, letter=LETTER):
        """sheet: the frame's style; cell_layouts: makes the names of the cells' layouts;
        letter: the style of the letter cells."""
        self.panel = Widget("QFrame", name).style(sheet)
        self.grid = self.panel.set_layout(layout("QGridLayout", layout_name, spacing=1,
                                                 margins=(0, 0, 0, None))).layout
        self.states = states
        self.names = cell_layouts
        self.letter = letter

    @staticmethod
    def sheet(name, qualified=False):
        """Grey behind the grid, every frame inside white."""
        if qualified:
            return (f"QFrame#{name} {{ \n\tbackground-color: {GREY};\n}}\n"
                    f"QFrame {{ \n\tbackground-color: {WHITE};\n}}")
        return rule(f"#{name}", f"background-color: {GREY}") + "\n\n" + rule(
            "QFrame", f"background-color: {WHITE}")

    def add(self, node, row, column, row_span=1, column_span=1):
        return self.grid.add(node, row, column, row_span, column_span)

    def legend(self, look, row, caption_name, cells, sheet=LEGEND_FROM_CLEAR,
               policy=("Preferred", "Preferred"), margins=lambda column: (0, 0, 0, 0)):
        """The "Status-LED" caption over columns 0 and 1 and a picture of each column's state.

        cells: (frame, picture label) per option column; margins: of each frame's box."""
        heading = label(caption_name).font(font(bold=True)).style(sheet).policy(*policy)
        heading.align("Qt::AlignRight", "Qt::AlignVCenter").number("margin", 5)
        self.add(heading.text("Status-LED"), row, 0, 1, 2)
        for index, (frame_name, picture_name) in enumerate(cells):
            picture, state = LED[self.states[index]]
            frame = Widget("QFrame", frame_name)
            holder = frame.set_layout(layout("QHBoxLayout", self.names(),
                                             margins=margins(2 + index))).layout
            light = label(picture_name, "").tooltip(state).picture(look.small(picture))
            holder.add(light.align("Qt::AlignCenter").number("margin", 2))
            self.add(frame, row, 2 + index)

    def point(self, row, letter_name, letter, title_name, title, first=None, title_rows=1):
        """A menu point's letter cell and title; first: the letter cell's width settings.
        title_name None: the point shares the title of a point above it."""
        cell = label(letter_name)
        if first is not None:
            cell.policy("Maximum", "Preferred")
            if first.get("min_width"):
                cell.min_size(first["min_width"], 0)
        cell.font(font(bold=True)).style(self.letter).align("Qt::AlignCenter").number("margin", 5)
        self.add(cell.text(letter), row, 0)
        if title_name is None:
            return None
        heading = label(title_name).number("margin", 5).text(title)
        self.add(heading, row, 1, title_rows)
        return heading

    def cell(self, row, column, frame_name, *controls, margins=(5, 0, 0, 0)):
        """An option cell: a frame whose box holds the controls."""
        frame = Widget("QFrame", frame_name)
        holder = frame.set_layout(layout("QHBoxLayout", self.names(), margins=margins)).layout
        for control in controls:
            holder.add(control)
        self.add(frame, row, column)
        return frame

    def across(self, row, node):
        """A widget over every option column."""
        return self.add(node, row, 2, 1, len(self.states))


def radio(name, text, group, values, tooltip=None):
    """An option: "value" for one number, "value0".. for several."""
    properties = [("value", values)] if isinstance(values, int) else [
        (f"value{index}", value) for index, value in enumerate(values)]
    return option(name, text, properties, group, tooltip)


def custom_radio(name, group):
    """The custom option: no text, value 0, as narrow as it goes."""
    return option(name, "", [("value", 0)], group, policy=("Maximum", "Fixed"))


def spin_box(name, suffix=None, minimum=None, maximum=None, value=None):
    box_widget = Widget("QSpinBox", name)
    if suffix is not None:
        box_widget.prop("suffix", string(suffix))
    for prop, given in (("minimum", minimum), ("maximum", maximum), ("value", value)):
        if given is not None:
            box_widget.number(prop, given)
    return box_widget


def instruction(name, text):
    return label(name).align("Qt::AlignCenter").text(text)


def footnote(name):
    return label(name).align("Qt::AlignRight", "Qt::AlignVCenter").text(FOOTNOTE)


def menu_tab(page, page_layout, box_name, box_layout, band, grid, note_name, spacer_name,
             held=MenuPage()):
    """A menu tab: the box at the top of the page with the band, the grid and the note;
    held: the family's MenuPage."""
    top = page.set_layout(layout("QGridLayout", page_layout,
                                 vertical_spacing=held.vertical_spacing)).layout
    frame, inside = box(box_name, box_layout, held.shape)
    inside.add(band, 0, 0)
    inside.add(grid.panel, 1, 0)
    inside.add(footnote(note_name), 2, 0)
    top.add(frame, 0, 0)
    top.add(spacer(spacer_name, "v", "Expanding", *held.spacer_size), 1, 0)
    return frame


class Tabs:
    """The form: a plain widget of a given size whose grid holds the tab widget."""

    def __init__(self, name, width, height, layout_name, tab_row=0):
        self.root = Widget("QWidget", name).prop("geometry", rect(0, 0, width, height))
        self.grid = self.root.set_layout(layout("QGridLayout", layout_name,
                                                margins=(0, 0, 0, 0))).layout
        self.tabs = Widget("QTabWidget", "tabWidget").number("currentIndex", 0)
        self.tab_row = tab_row

    def page(self, name, title, build, *args, **kwargs):
        page = Widget("QWidget", name)
        build(page, *args, **kwargs)
        self.tabs.add_page(page, string(title))
        return page

    def form(self, custom_widgets, focus_chain=()):
        self.grid.add(self.tabs, self.tab_row, 0)
        made = Form(self.root.name, self.root)
        used = {node.cls for node in self.root.walk()}
        made.custom_widgets = [widget for widget in custom_widgets if widget.cls in used]
        made.tabstops = list(focus_chain)
        return made

