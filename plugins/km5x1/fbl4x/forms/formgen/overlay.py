"""What the KM5x1 forms name and build otherwise on the tabs both families share, and the
texts of texts.py."""

from formgen import Layout, Widget, number, size_policy, string
import texts

WRAPPER = '<html><div style="width: 100px;">'

RENAMED = {
    "frmSetupOverviewN_off": "frmSetupOverviewN0",
    "frmSetupOverviewN_Electro": "frmSetupOverviewN1",
    "frmSetupOverviewN_Nitro": "frmSetupOverviewN2",
    "lblPArameterOverviewA": "lblParameterOverviewA",
    "lblAttitudeControlFeatures": "label_71",
}
# Row I's slowest option is a button with its own text, without a label beside it.
DROPPED = {"lbParameterOverviewI0"}
# Texts set once when the form is built.
FIXED = {("lineEditCustomGearRatio", "text")}


def _props(node, name):
    return [value for prop, value, _ in node.props if prop == name]


def _set(node, name, value):
    for index, (prop, _, stdset) in enumerate(node.props):
        if prop == name:
            node.props[index] = (prop, value, stdset)
            return True
    return False


def apply(form):
    for node in list(form.root.walk()):
        if isinstance(node, Layout):
            node.items = [item for item in node.items if item[0].name not in DROPPED]
    widgets = {node.name: node for node in form.root.walk() if isinstance(node, Widget)}
    for old, new in RENAMED.items():
        widgets[old].name = new
    widgets = {node.name: node for node in form.root.walk() if isinstance(node, Widget)}

    # Row I's first option is a preset like the others, not a custom value.
    slow = widgets["rbParameterThrottleResponse0"]
    _set(slow, "sizePolicy", size_policy("Minimum", "Fixed"))
    _set(widgets["frmParameterOverviewI0"].layout, "rightMargin", number(0))

    for (name, prop) in FIXED:
        value = _props(widgets[name], prop)[0]
        _set(widgets[name], prop, string(value.text, notr=True))
    for name, changes in texts.TEXTS.items():
        node = widgets.get(name)
        if node is None:
            raise SystemExit(f"no {name} to word")
        for prop, text in changes.items():
            old = _props(node, prop)
            notr = bool(old) and ("notr", "true") in old[0].attrs
            if not _set(node, prop, string(text, notr=notr)):
                node.prop(prop, string(text))
    for name, inner in texts.HELP.items():
        tip = _props(widgets[name], "toolTip")[0]
        end = tip.text.index("</div></html>")
        if not tip.text.startswith(WRAPPER):
            raise SystemExit(f"{name} has no help text")
        tip.text = WRAPPER + inner + tip.text[end:]
    for button, frame in texts.MOVED_TIPS.items():
        tip = _props(widgets[button], "toolTip")[0]
        widgets[button].props = [entry for entry in widgets[button].props
                                 if entry[0] != "toolTip"]
        widgets[frame].prop("toolTip", tip)
    for name, props in texts.DROPPED.items():
        node = widgets[name]
        node.props = [entry for entry in node.props if entry[0] not in props]

    left = [node.name for node in form.root.walk() for _, value, _ in node.props
            if value.text and ("TYRLIN" in value.text or "TYPlus" in value.text)]
    if left:
        raise SystemExit("texts of the other family left on " + ", ".join(sorted(set(left))))
