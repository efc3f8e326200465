"""Building blocks of the device setup forms: boxes, headers, menu grids,
status-light rows, option cells and the style sheets that give them their look.

Each block returns the nodes it made, so a page table can place them and set
what differs on that page.
"""

from formgen import Layout, Spacer, Widget, font, number, string, uint

GREY = "rgb(192, 192, 192)"
WHITE = "rgb(255, 255, 255)"
ORANGE = "rgb(255, 170, 0)"

HEADER_TITLE_FONT = dict(family="Myriad Pro", point_size=10, bold=True)
SECTION_FONT = dict(family="Myriad Pro")
BOLD_FONT = dict(bold=True)
SMALL_BUTTON_FONT = dict(point_size=7)
NOTICE_FONT = dict(point_size=9)
BLOCK_TITLE_FONT = dict(family="Myriad Pro", point_size=9, bold=True)
BLOCK_TITLE_KERNING_FONT = dict(family="Myriad Pro", point_size=9, bold=True, kerning=True)


def _rule(selector, *declarations):
    body = "".join(f"\n\t{declaration};" for declaration in declarations)
    return f"{selector} {{{body}\n}}"


def _gradient(start, stop):
    return ("qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
            f"stop:0 {start}, stop:1 {stop})")


BUTTON_RULES = "\n".join([
    _rule(".QPushButton", "selection-color: rgb(255, 0, 127)", f"background-color: {ORANGE}",
          "border-radius: 10px", "border-width: 2px", "border-color: rgb(157, 157, 157)",
          "border-style: outset"),
    _rule(".QPushButton:hover", "background-color: rgb(116, 207, 255)"),
    _rule(".QPushButton:pressed", "border-color: rgb(100, 100, 100)"),
])


def page_box_style(name):
    return _rule(f"#{name}", f"background-color: {GREY}", "border-radius: 10px")


def box_header_style():
    return _rule(".QFrame", "background-color: "
                 + _gradient("rgba(255, 255, 255, 255)", "rgba(255, 255, 255, 0)"),
                 "border-radius: 10px")


def menu_panel_style(name):
    """Grey content whose frames and labels read as white cells."""
    return "\n".join([_rule(f"#{name}", f"background-color: {GREY}"),
                      _rule("QFrame", f"background-color: {WHITE}")])


def box_content_style(name):
    """A menu panel with orange buttons."""
    return "\n".join([menu_panel_style(name), BUTTON_RULES])


def white_content_style(name, type_qualified=False, buttons=False):
    selector = f"QFrame#{name}" if type_qualified else f"#{name}"
    rules = [_rule(selector, f"background-color: {WHITE}", "border-radius: 10px")]
    if buttons:
        rules.append(BUTTON_RULES)
    return "\n".join(rules)


def section_label_style():
    return (f"background-color: {_gradient('rgba(192, 192, 192, 255)', 'rgba(192, 192, 192, 0)')};"
            "\nborder-radius: 10px;")


def letter_label_style():
    return f"background-color: {ORANGE};\ncolor: {WHITE};"


def led_header_style():
    """White fading in from the left; stored without a closing semicolon."""
    return f"background-color: {_gradient('rgba(255, 255, 255, 0)', 'rgba(255, 255, 255, 255)')}"


def status_caption_style():
    return led_header_style() + ";"


def lower_content_style():
    return _rule(".QFrame", f"background-color: {WHITE}")


def block_title_bar_style(buttons=False):
    rule = _rule(".QFrame", "background-color: "
                 + _gradient("rgba(192, 192, 192, 255)", "rgba(192, 192, 192, 0)"))
    if buttons:
        rule += "\n" + BUTTON_RULES.split("\n.QPushButton:hover")[0]
    return rule


def wizard_button_style():
    return ("selection-color: rgb(255, 0, 127);\nbackground-color: rgb(85, 170, 255);\n"
            "border-radius: 10px;\nborder-width: 2px;\nborder-color: rgb(157, 157, 157);\n"
            "border-style: outset;")


def yellow_frame_style():
    return _rule(".QFrame", "background-color: rgb(255, 255, 0)")


class Names:
    """Free names for the layouts and spacers whose names a page leaves open."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.count = 0

    def __call__(self, kind):
        self.count += 1
        return f"{kind}_{self.prefix}{self.count}"


def layout(cls, name, spacing=None, margins=None, horizontal_spacing=None, vertical_spacing=None):
    item = Layout(cls, name)
    if spacing is not None:
        item.prop("spacing", number(spacing))
    if horizontal_spacing is not None:
        item.prop("horizontalSpacing", number(horizontal_spacing))
    if vertical_spacing is not None:
        item.prop("verticalSpacing", number(vertical_spacing))
    if margins is not None:
        item.margins(*margins)
    return item


def frame(name, shape="NoFrame", shadow="Raised"):
    widget = Widget("QFrame", name)
    if shadow:
        widget.frame_shape(shape, shadow)
    return widget


def label(name, text=None, notr=False):
    widget = Widget("QLabel", name)
    if text is not None:
        widget.text(text, notr)
    return widget


def spacer(name, orientation, size_type, width, height):
    return Spacer(name, orientation, size_type, width, height)


def page_box(name, layout_cls, layout_name, enabled=None):
    box = Widget("QFrame", name)
    if enabled is not None:
        box.flag("enabled", enabled)
    box.frame_shape().style(page_box_style(name))
    return box, box.set_layout(layout(layout_cls, layout_name)).layout


def boxed_page(page, layout_cls, layout_name, box_name, box_layout_cls, box_layout_name,
               enabled=None, **layout_settings):
    """A tab page whose layout holds its page box at row 0, column 0 (the label role of a
    form layout); returns the box and its layout."""
    top = page.set_layout(layout(layout_cls, layout_name, **layout_settings)).layout
    box, box_layout = page_box(box_name, box_layout_cls, box_layout_name, enabled)
    top.add(box, 0, 0)
    return box, box_layout


def logo_label(name, path, text_in_setup=True):
    """The header's logo: its text is emptied by the set-up or by the texts."""
    logo = label(name, "", notr=text_in_setup)
    return logo.picture(path)


def title_label(name, text=None, notr=False):
    title = label(name, text, notr).policy("Expanding", "Preferred")
    title.font(font(**HEADER_TITLE_FONT)).number("indent", 5)
    return title.dynamic("fontPointSizeIncrement", number(4))


def box_header(name, layout_name, shape=False):
    header = Widget("QFrame", name).style(box_header_style())
    if shape:
        header.frame_shape()
    return header, header.set_layout(layout("QGridLayout", layout_name)).layout


def titled_header(name, layout_name, logo_name, logo, title_name, title, logo_text_in_setup=True,
                  title_notr=False, shape=False):
    """A box header with its logo and its title."""
    header, grid = box_header(name, layout_name, shape)
    grid.add(logo_label(logo_name, logo, logo_text_in_setup), 0, 0)
    grid.add(title_label(title_name, title, title_notr), 0, 1)
    return header, grid


def section_label(name):
    section = label(name, "").font(font(**SECTION_FONT)).style(section_label_style())
    section.number("margin", 5).number("indent", 5)
    return section.dynamic("fontPointSizeIncrement", number(3))


def status_caption(name, text, minimum_indent=False):
    caption = label(name, text).style(status_caption_style()).font(font(**BOLD_FONT))
    if minimum_indent:
        caption.policy("Minimum", "Preferred")
    else:
        caption.policy("Preferred", "Preferred")
    caption.min_size(260, 0)
    caption.align("Qt::AlignRight", "Qt::AlignVCenter").number("margin", 5)
    if minimum_indent:
        caption.number("indent", 5)
    return caption


def status_cell(frame_name, layout_name, label_name, picture, tooltip, min_width=None,
                max_width=None, label_margin=2, label_min_width=None, label_policy=None):
    cell = Widget("QFrame", frame_name).policy("Preferred", "Preferred")
    if min_width is not None:
        cell.min_size(min_width, 0)
    if max_width is not None:
        cell.max_size(max_width)
    box = cell.set_layout(layout("QHBoxLayout", layout_name, margins=(1, 1, 1, 1))).layout
    light = label(label_name, "")
    if label_policy:
        light.policy(*label_policy)
    if label_min_width is not None:
        light.min_size(label_min_width, 0)
    light.tooltip(tooltip).picture(picture).align("Qt::AlignCenter")
    if label_margin is not None:
        light.number("margin", label_margin)
    box.add(light)
    return cell, light


def letter_label(name, text, notr=False, margin=5, min_height=None, first=False):
    letter = label(name)
    if first:
        letter.policy("Maximum", "Preferred").min_size(25, 25)
    elif min_height is not None:
        letter.min_size(0, min_height)
    letter.style(letter_label_style()).font(font(**BOLD_FONT)).text(text, notr)
    letter.align("Qt::AlignCenter")
    if margin is not None:
        letter.number("margin", margin)
    return letter


def option_value(widget, value, unsigned=False):
    return widget.dynamic("value", uint(value) if unsigned else number(value))


def notice_frame(name, layout_name, picture_name, notice_name, notice, picture):
    notice_box = frame(name)
    grid = notice_box.set_layout(layout("QGridLayout", layout_name, horizontal_spacing=5,
                                        vertical_spacing=0, margins=(4, 0, 0, 0))).layout
    warning = label(picture_name, "").max_size(30, 22).picture(picture)
    warning.flag("scaledContents", True)
    grid.add(warning, 0, 0)
    grid.add(label(notice_name, notice).font(font(**NOTICE_FONT)), 0, 1)
    return notice_box


def side_picture(name, layout_name, picture_name, spacer_name, picture=None, policy="Minimum",
                 text_in_setup=False):
    column = layout("QVBoxLayout", layout_name)
    column.add(spacer(spacer_name, "v", "Fixed", 20, 10))
    image = label(picture_name, "", notr=text_in_setup).policy(policy, "Preferred")
    image.min_size(100, 0).max_size(100)
    if picture:
        image.picture(picture)
    image.align("Qt::AlignHCenter", "Qt::AlignTop")
    column.add(image)
    return column


def row_title(name, text, help_text, margin=5):
    """A menu point's title label: its caption and its help text."""
    title = label(name).flag("autoFillBackground", False).text(text).tooltip(help_text)
    return title.number("margin", margin) if margin is not None else title


def adjust_button(name, caption, default_text=False):
    """A small button that starts or stops a device menu point's adjustment; its
    caption comes back as "defaulttext" where the page puts it back."""
    button = Widget("QPushButton", name).font(font(**SMALL_BUTTON_FONT)).text(caption)
    if default_text:
        button.dynamic("defaulttext", string(caption))
    return button


def cell(frame_name, layout_name, *controls, margins=(5, 0, 0, 0), spacing=None, shape=None):
    """A menu-grid cell: a frame whose box layout holds the controls."""
    widget = Widget("QFrame", frame_name)
    if shape:
        widget.frame_shape(*shape)
    box = widget.set_layout(layout("QHBoxLayout", layout_name, spacing=spacing,
                                   margins=margins)).layout
    for control in controls:
        box.add(control)
    return widget


def option_button(cls, name, caption, value=None, group=None, cursor="PointingHandCursor"):
    """An option control; radio buttons carry the parameter value they stand for."""
    button = Widget(cls, name)
    if cursor:
        button.cursor(cursor)
    button.text(caption)
    if value is not None:
        option_value(button, value)
    if group:
        button.group(group)
    return button
