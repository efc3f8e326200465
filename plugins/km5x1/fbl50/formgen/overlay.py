"""What sets the KM5x1 form apart on the pages it shares with the Tyrlin Plus form: its own
pictures, the black header bands with white titles, the layout names of names.py and the
texts of texts.py."""

from formgen import Widget, string
import names
import texts

TYPLUS = ":/TYPlus/"
KM5X1 = ":/KM5x1/"

WHITE_FADE = "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0)"
BLACK_FADE = "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0)"
GRADIENT = "qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
WHITE_TEXT = "color: rgb(255, 255, 255);"
SECTION_STYLE = (f"background-color: {GRADIENT}{BLACK_FADE});\nborder-radius: 10px;\n"
                 f"{WHITE_TEXT}")
# The vibration page's section title keeps its grey fade before the black one.
GREY_FIRST = {"label_65"}
# Tool tips the set-up gives, untranslated (some empty), where the other family's form has none.
SETUP_TOOLTIPS = {"rbParameterInitialSpoolupRate4": "24", "rbParameterAttitudeControl0": ""}


def _increment(node):
    value = next((value for prop, value, stdset in node.props
                  if prop == "fontPointSizeIncrement" and not stdset), None)
    return int(value.text) if value is not None else 0


def apply(form):
    widgets = {node.name: node for node in form.root.walk() if isinstance(node, Widget)}
    for node in widgets.values():
        for _, value, _ in node.props:
            for part in value.walk():
                if part.text and TYPLUS in part.text:
                    part.text = part.text.replace(TYPLUS, KM5X1)
        style = node.get("styleSheet")
        if style is not None and style.text and style.text.startswith(".QFrame") \
                and WHITE_FADE in style.text:
            style.text = style.text.replace(WHITE_FADE, BLACK_FADE)
        if node.cls == "QLabel" and _increment(node) == 4:
            node.put("styleSheet", string(WHITE_TEXT, notr=True))
        elif node.cls == "QLabel" and _increment(node) == 3:
            sheet = SECTION_STYLE
            if node.name in GREY_FIRST and style is not None:
                sheet = style.text + "\n" + SECTION_STYLE
            node.put("styleSheet", string(sheet, notr=True))

    for holder, layout_name in names.LAYOUTS.items():
        if widgets[holder].layout is None:
            raise SystemExit(f"{holder} holds no layout to name")
        widgets[holder].layout.name = layout_name

    for objects, prop, text in texts.TEXTS:
        for name in objects:
            node = widgets[name]
            if node.get(prop) is None:
                raise SystemExit(f"{name} has no {prop} to replace")
            node.put(prop, string(text))
    for name, tip in SETUP_TOOLTIPS.items():
        widgets[name].put("toolTip", string(tip, notr=True))
    for name in texts.NO_TOOLTIP:
        if not widgets[name].drop("toolTip"):
            raise SystemExit(f"{name} has no tool tip to drop")

    left = [node.name for node in widgets.values() for _, value, _ in node.props
            for part in value.walk() if part.text and ("TYRLIN" in part.text
                                                      or "TYPlus" in part.text)]
    if left:
        raise SystemExit("texts of the other family left on " + ", ".join(sorted(set(left))))

