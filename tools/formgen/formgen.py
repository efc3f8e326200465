"""Builds Qt Designer forms (.ui) from Python tables.

A form is a tree of Widget, Layout and Spacer nodes. The order in which a
layout's items are added is the order in which uic creates them, so a page
table decides the creation order (and with it the focus chain) as well as the
cells. Form.write() gives the same bytes for the same tree.
"""

from xml.sax.saxutils import escape

QWIDGETSIZE_MAX = 16777215


def _quote(value):
    return escape(str(value), {'"': "&quot;"})


class Value:
    """A property value: one element of the .ui format."""

    def __init__(self, tag, text=None, attrs=None, children=None):
        self.tag = tag
        self.text = text
        self.attrs = attrs or []
        self.children = children or []

    def walk(self):
        """This value and every value inside it."""
        yield self
        for child in self.children:
            yield from child.walk()

    def write(self, out, indent):
        attrs = "".join(f' {k}="{_quote(v)}"' for k, v in self.attrs)
        pad = " " * indent
        if self.children:
            out.append(f"{pad}<{self.tag}{attrs}>")
            for child in self.children:
                child.write(out, indent + 1)
            out.append(f"{pad}</{self.tag}>")
        elif self.text is None or self.text == "":
            out.append(f"{pad}<{self.tag}{attrs}/>")
        else:
            out.append(f"{pad}<{self.tag}{attrs}>{escape(self.text)}</{self.tag}>")


def string(text, notr=False):
    """A text; translatable unless notr."""
    return Value("string", text, [("notr", "true")] if notr else [])


def number(value):
    return Value("number", str(value))


def uint(value):
    return Value("UInt", str(value))


def boolean(value):
    return Value("bool", "true" if value else "false")


def enum(value):
    return Value("enum", value)


def flags(*values):
    return Value("set", "|".join(values))


def size(width, height):
    return Value("size", children=[number_tag("width", width), number_tag("height", height)])


def rect(x, y, width, height):
    return Value("rect", children=[number_tag("x", x), number_tag("y", y),
                                   number_tag("width", width), number_tag("height", height)])


def number_tag(tag, value):
    return Value(tag, str(value))


def size_policy(horizontal, vertical, horizontal_stretch=0, vertical_stretch=0):
    return Value("sizepolicy", attrs=[("hsizetype", horizontal), ("vsizetype", vertical)],
                 children=[number_tag("horstretch", horizontal_stretch),
                           number_tag("verstretch", vertical_stretch)])


def font(family=None, point_size=None, bold=None, kerning=None):
    """Only the given attributes are set; the rest is inherited."""
    children = []
    if family is not None:
        children.append(Value("family", family))
    if point_size is not None:
        children.append(number_tag("pointsize", point_size))
    if bold is not None:
        children.append(number_tag("weight", 75 if bold else 50))
        children.append(Value("bold", "true" if bold else "false"))
    if kerning is not None:
        children.append(Value("kerning", "true" if kerning else "false"))
    return Value("font", children=children)


def pixmap(path):
    return Value("pixmap", path)


def cursor(shape):
    return Value("cursorShape", shape)


class Node:
    def __init__(self, cls, name):
        self.cls = cls
        self.name = name
        self.props = []

    def prop(self, name, value, stdset=True):
        self.props.append((name, value, stdset))
        return self

    def get(self, name):
        """The value of a property, None when it is not set."""
        return next((value for prop, value, _ in self.props if prop == name), None)

    def put(self, name, value):
        """Sets a property in its place, or appends it when it is not set yet."""
        for index, (prop, _, stdset) in enumerate(self.props):
            if prop == name:
                self.props[index] = (prop, value, stdset)
                return self
        return self.prop(name, value)

    def drop(self, *names):
        """Unsets properties; whether any was set."""
        before = len(self.props)
        self.props = [entry for entry in self.props if entry[0] not in names]
        return len(self.props) != before

    def dynamic(self, name, value):
        """A property set by name (dynamic, or declared but not designable)."""
        return self.prop(name, value, stdset=False)

    def _write_props(self, out, indent):
        pad = " " * indent
        for name, value, stdset in self.props:
            extra = "" if stdset else ' stdset="0"'
            out.append(f'{pad}<property name="{name}"{extra}>')
            value.write(out, indent + 1)
            out.append(f"{pad}</property>")


class Widget(Node):
    def __init__(self, cls, name):
        super().__init__(cls, name)
        self.attrs = []
        self.layout = None
        self.pages = []
        self.raised = []
        self.items = []
        # Header items of a table widget: (kind "column" or "row", text, alignment or None).
        self.header_items = []


    # Shorthands for the properties that forms set most.
    def text(self, value, notr=False):
        return self.prop("text", string(value, notr))

    def tooltip(self, value, notr=False):
        return self.prop("toolTip", string(value, notr))

    def style(self, sheet):
        return self.prop("styleSheet", string(sheet, notr=True))

    def frame_shape(self, shape="NoFrame", shadow="Raised"):
        """None leaves that attribute at the toolkit's default."""
        if shape:
            self.prop("frameShape", enum(f"QFrame::{shape}"))
        if shadow:
            self.prop("frameShadow", enum(f"QFrame::{shadow}"))
        return self

    def policy(self, horizontal, vertical, horizontal_stretch=0, vertical_stretch=0):
        return self.prop("sizePolicy", size_policy(horizontal, vertical,
                                                   horizontal_stretch, vertical_stretch))

    def min_size(self, width, height):
        return self.prop("minimumSize", size(width, height))

    def max_size(self, width=QWIDGETSIZE_MAX, height=QWIDGETSIZE_MAX):
        return self.prop("maximumSize", size(width, height))

    def font(self, value):
        return self.prop("font", value)

    def cursor(self, shape):
        return self.prop("cursor", cursor(shape))

    def picture(self, path):
        return self.prop("pixmap", pixmap(path))

    def align(self, *values):
        return self.prop("alignment", flags(*values))

    def number(self, name, value):
        return self.prop(name, number(value))

    def flag(self, name, value):
        return self.prop(name, boolean(value))

    def group(self, name):
        """Puts a button into a button group of the form."""
        return self.attr("buttonGroup", string(name, notr=True))

    def attr(self, name, value):
        self.attrs.append((name, value))
        return self

    def set_layout(self, layout):
        self.layout = layout
        return self

    def add_items(self, *texts, notr=False):
        """Items of a combo box, inserted from index 0 in this order."""
        self.items.extend(string(text, notr) for text in texts)
        return self

    def add_header_items(self, kind, texts, alignment=None):
        """Header items of a table widget, kind "column" or "row", in this order."""
        self.header_items.extend((kind, string(text), alignment) for text in texts)
        return self

    def raise_children(self, *names):
        """Children that set-up raises, in this order, once they are placed."""
        self.raised.extend(names)
        return self

    def add_page(self, page, title):
        """A page of a tab widget, added in this order."""
        page.attr("title", title)
        self.pages.append(page)
        return self

    def walk(self):
        yield self
        if self.layout:
            yield from self.layout.walk()
        for page in self.pages:
            yield from page.walk()

    def write(self, out, indent):
        pad = " " * indent
        out.append(f'{pad}<widget class="{self.cls}" name="{self.name}">')
        self._write_props(out, indent + 1)
        for name, value in self.attrs:
            out.append(f'{pad} <attribute name="{name}">')
            value.write(out, indent + 2)
            out.append(f"{pad} </attribute>")
        for kind, text, alignment in self.header_items:
            out.append(f"{pad} <{kind}>")
            out.append(f'{pad}  <property name="text">')
            text.write(out, indent + 3)
            out.append(f"{pad}  </property>")
            if alignment:
                out.append(f'{pad}  <property name="textAlignment">')
                out.append(f"{pad}   <set>{alignment}</set>")
                out.append(f"{pad}  </property>")
            out.append(f"{pad} </{kind}>")
        for item in self.items:
            out.append(f"{pad} <item>")
            out.append(f'{pad}  <property name="text">')
            item.write(out, indent + 3)
            out.append(f"{pad}  </property>")
            out.append(f"{pad} </item>")
        if self.layout:
            self.layout.write(out, indent + 1)
        for page in self.pages:
            page.write(out, indent + 1)
        for name in self.raised:
            out.append(f"{pad} <zorder>{name}</zorder>")
        out.append(f"{pad}</widget>")


class Layout(Node):
    """QGridLayout, QFormLayout, QHBoxLayout or QVBoxLayout.

    Items are (node, row, column, row_span, column_span); box layouts ignore
    the cell. In a form layout column 0 is the label role, column 1 the field
    role and column 0 spanning two columns the spanning role.
    """

    def __init__(self, cls, name):
        super().__init__(cls, name)
        self.items = []

    def add(self, node, row=None, column=None, row_span=1, column_span=1):
        self.items.append((node, row, column, row_span, column_span))
        return node

    def margins(self, left, top, right, bottom):
        """None keeps the style's default for that side."""
        for side, value in zip(("leftMargin", "topMargin", "rightMargin", "bottomMargin"),
                               (left, top, right, bottom)):
            if value is not None:
                self.prop(side, number(value))
        return self

    def walk(self):
        yield self
        for node, *_ in self.items:
            yield from node.walk()

    def write(self, out, indent):
        pad = " " * indent
        out.append(f'{pad}<layout class="{self.cls}" name="{self.name}">')
        self._write_props(out, indent + 1)
        for node, row, column, row_span, column_span in self.items:
            cell = ""
            if row is not None:
                cell = f' row="{row}" column="{column}"'
                if row_span != 1:
                    cell += f' rowspan="{row_span}"'
                if column_span != 1:
                    cell += f' colspan="{column_span}"'
            out.append(f"{pad} <item{cell}>")
            node.write(out, indent + 2)
            out.append(f"{pad} </item>")
        out.append(f"{pad}</layout>")


class Spacer(Node):
    """A spacer item; horizontal spacers are Minimum vertically, vertical ones
    Minimum horizontally, the other direction takes size_type."""

    def __init__(self, name, orientation, size_type, width, height):
        super().__init__("QSpacerItem", name)
        self.prop("orientation", enum("Qt::Horizontal" if orientation == "h" else "Qt::Vertical"))
        if size_type != "Expanding":
            self.prop("sizeType", enum(f"QSizePolicy::{size_type}"))
        self.prop("sizeHint", size(width, height), stdset=True)

    def walk(self):
        yield self

    def write(self, out, indent):
        pad = " " * indent
        out.append(f'{pad}<spacer name="{self.name}">')
        self._write_props(out, indent + 1)
        out.append(f"{pad}</spacer>")


class CustomWidget:
    def __init__(self, cls, extends, header):
        self.cls, self.extends, self.header = cls, extends, header


class Form:
    def __init__(self, cls, root):
        self.cls = cls
        self.root = root
        self.custom_widgets = []
        self.connections = []
        # An explicit focus chain, object names in order; empty keeps the creation order.
        self.tabstops = []

    def connect(self, sender, signal, receiver, slot):
        self.connections.append((sender, signal, receiver, slot))

    def button_groups(self):
        """The groups in the order of their first button."""
        groups = []
        for node in self.root.walk():
            for name, value in getattr(node, "attrs", []):
                if name == "buttonGroup" and value.text not in groups:
                    groups.append(value.text)
        return groups

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
               f" <class>{self.cls}</class>"]
        self.root.write(out, 1)
        if self.custom_widgets:
            out.append(" <customwidgets>")
            for custom in self.custom_widgets:
                out.append("  <customwidget>")
                out.append(f"   <class>{custom.cls}</class>")
                out.append(f"   <extends>{custom.extends}</extends>")
                out.append(f"   <header>{custom.header}</header>")
                out.append("  </customwidget>")
            out.append(" </customwidgets>")
        if self.tabstops:
            out.append(" <tabstops>")
            for name in self.tabstops:
                out.append(f"  <tabstop>{name}</tabstop>")
            out.append(" </tabstops>")
        out.append(" <resources/>")
        if self.connections:
            out.append(" <connections>")
            for sender, signal, receiver, slot in self.connections:
                out.append("  <connection>")
                out.append(f"   <sender>{sender}</sender>")
                out.append(f"   <signal>{signal}</signal>")
                out.append(f"   <receiver>{receiver}</receiver>")
                out.append(f"   <slot>{slot}</slot>")
                out.append("  </connection>")
            out.append(" </connections>")
        groups = self.button_groups()
        if groups:
            out.append(" <buttongroups>")
            for group in groups:
                out.append(f'  <buttongroup name="{group}"/>')
            out.append(" </buttongroups>")
        out.append("</ui>")
        return "\n".join(out) + "\n"

    def write(self, path):
        with open(path, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(self.text())
