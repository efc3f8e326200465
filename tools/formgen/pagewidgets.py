"""Widgets the custom and sub-page forms of both families build alike: rounded frames,
colour and double values, the curve monitor of a stick axis and the spin box of a value with
its range and default in the tool tip."""

from formgen import Value, Widget, number_tag

RADIUS = "border-radius: 10px;"


def color(red, green, blue, alpha):
    return Value("color", attrs=[("alpha", alpha)],
                 children=[number_tag("red", red), number_tag("green", green),
                           number_tag("blue", blue)])


def double(value):
    return Value("double", f"{value:.15f}")


def styled_frame(name, sheet, shadow="Raised"):
    return Widget("QFrame", name).style(sheet).frame_shape("StyledPanel", shadow)


def box_style(name):
    return f"#{name}\n{{\nbackground-color: rgb(192, 192, 192);\n{RADIUS}\n}}"


def content_style(name):
    return f"#{name}\n{{\nbackground-color: rgb(255, 255, 255);\n{RADIUS}\n}}\n"


def monitor(name, first_curve, fixed, fixed_policy=False):
    """A stick curve: first_curve None leaves curve 1 at the monitor's defaults, any other
    value starts it at gain 100 and expo 0, "black" drawing it opaque black; the other curves
    are transparent. fixed holds the monitor at 110 x 110 with a fixed size policy;
    fixed_policy gives the policy whatever the size, before the minimum size."""
    curves = Widget("ZVMonitor", name)
    if fixed_policy:
        curves.policy("Fixed", "Fixed")
    curves.min_size(110, 110)
    if fixed:
        if not fixed_policy:
            curves.policy("Fixed", "Fixed")
        curves.max_size(110, 110)
    curves.flag("autoFillBackground", False)
    if first_curve == "black":
        curves.prop("color1", color(0, 0, 0, 255))
    if first_curve:
        curves.number("linearGain1", 100).number("exponentialRate1", 0)
    for curve in ("color2", "color3", "color4"):
        curves.prop(curve, color(0, 0, 0, 0))
    return curves


def spin_box(name, minimum, maximum, value, default):
    box = Widget("QSpinBox", name).policy("Expanding", "Fixed").min_size(80, 18)
    box.tooltip(f"Value: {minimum} - {maximum} (default: {default})")
    box.align("Qt::AlignLeading", "Qt::AlignLeft", "Qt::AlignVCenter")
    box.number("minimum", minimum).number("maximum", maximum).number("value", value)
    return box.number("displayIntegerBase", 10)
