"""What the KM5x1 forms name and build otherwise on the tabs both families share, and the
texts of texts.py."""

from formgen import Layout, Widget, enum, number, size_policy, string
import texts

WRAPPER = '<html><div style="width: 100px;">'

RENAMED = {
    "frmSetupOverviewN_off": "frmSetupOverviewN0",
    "frmSetupOverviewN_Electro": "frmSetupOverviewN1",
    "frmSetupOverviewN_Nitro": "frmSetupOverviewN2",
    "lblPArameterOverviewA": "lblParameterOverviewA",
    "lblAttitudeControlFeatures": "label_71",
}
# Layouts the KM5x1 forms name otherwise: the frame that holds one, its name.
LAYOUTS = {
    "frmSetupOverviewHeader": "gridLayout_18",
    "frmParameterOverviewHeader": "gridLayout_19",
    "frmParameterOverviewHeader_2": "gridLayout_24",
    "frmParameterOverviewI0": "horizontalLayout_112",
    "frmParameterOverviewL0": "horizontalLayout_121",
}
# Buttons given an empty style sheet when the form is built (and the Setup Overview page).
EMPTY_STYLE = ["rbSetupSwashFrequ1", "rbSetupSwashServoDir0"]
# Frames that set the plain look explicitly.
PLAIN = ["frame_17", "frame_26", "frmSetupOverviewN0"]
# Row I's slowest option is a button with its own text, without a label beside it.
DROPPED = {"lbParameterOverviewI0"}
# Texts set once when the form is built.
FIXED = {("lineEditCustomGearRatio", "text")}


def _widgets(form):
    return {node.name: node for node in form.root.walk() if isinstance(node, Widget)}


def _rebuild(form):
    """The objects the KM5x1 forms name, place or set up otherwise."""
    for node in list(form.root.walk()):
        if isinstance(node, Layout):
            node.items = [item for item in node.items if item[0].name not in DROPPED]
    widgets = _widgets(form)
    for old, new in RENAMED.items():
        widgets[old].name = new
    widgets = _widgets(form)
    for holder, name in LAYOUTS.items():
        widgets[holder].layout.name = name
    # Row I's first option is a preset like the others, not a custom value.
    widgets["rbParameterThrottleResponse0"].put("sizePolicy", size_policy("Minimum", "Fixed"))
    widgets["frmParameterOverviewI0"].layout.put("rightMargin", number(0))
    for name in PLAIN:
        frame = widgets[name]
        frame.drop("frameShape", "frameShadow")
        frame.props[:0] = [("frameShape", enum("QFrame::NoFrame"), True),
                           ("frameShadow", enum("QFrame::Plain"), True)]
    for name in EMPTY_STYLE + ["tabSetupOverview"]:
        widgets[name].style("")
    widgets["label_101"].drop("toolTipDuration")
    # Row L's first option keeps the button's own size policy.
    widgets["rbParameterAttitudeControl0"].drop("sizePolicy")
    # The online content sits in a plain frame.
    widgets["frame"].drop("frameShadow")
    return widgets


def _reword(widgets):
    """The KM5x1 texts of texts.py in place of the shared tables' ones."""
    for name, prop in FIXED:
        widgets[name].put(prop, string(widgets[name].get(prop).text, notr=True))
    for name, changes in texts.TEXTS.items():
        node = widgets.get(name)
        if node is None:
            raise SystemExit(f"no {name} to word")
        for prop, text in changes.items():
            old = node.get(prop)
            node.put(prop, string(text, notr=old is not None and ("notr", "true") in old.attrs))
    for name, inner in texts.HELP.items():
        tip = widgets[name].get("toolTip")
        if not tip.text.startswith(WRAPPER):
            raise SystemExit(f"{name} has no help text")
        tip.text = WRAPPER + inner + tip.text[tip.text.index("</div></html>"):]
    for button, frame in texts.MOVED_TIPS.items():
        widgets[frame].prop("toolTip", widgets[button].get("toolTip"))
        widgets[button].drop("toolTip")
    for name, props in texts.DROPPED.items():
        widgets[name].drop(*props)


def apply(form):
    widgets = _rebuild(form)
    _reword(widgets)
    left = [node.name for node in form.root.walk() for _, value, _ in node.props
            if value.text and ("TYRLIN" in value.text or "TYPlus" in value.text)]
    if left:
        raise SystemExit("texts of the other family left on " + ", ".join(sorted(set(left))))
