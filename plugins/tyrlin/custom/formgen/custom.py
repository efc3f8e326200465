#!/usr/bin/env python3
"""Writes the forms of the Tyrlin v3 custom pages: custom.py FOLDER

TYV3CustomControlBehaveWidget.ui, TYv3CustomZizezodWidget.ui and
TYv3CustomSwashplateMixerWidget.ui: the tables the families share
(tools/formgen/fbl4xcustom/custompages.py) in the Tyrlin look below: orange letter badges,
white headers, grey headings and expert bar, curve monitors named zvMonitor_N, the
ZizeZod header's widgets in the header's own grid, the 135° preset named with both
angles, one spacer below the control-behaviour picture column, plain value frames and the
mixer's preset grid from its first row. The committed forms are this script's output;
change the tables and run it again instead of editing them.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl4xcustom"))

from custompages import ORANGE_AND_WHITE, PRESETS, Look, main  # noqa: E402

LOOK = Look(
    "TYv3",
    **ORANGE_AND_WHITE,
    texts={"SwashMix": {"presets": PRESETS[:4] + ["135°/140°(1:1)"],
                        "ECCPM": "eCCPM", "Mechanic": "mCCPM"}},
    sizes={"ControlBehave": (1116, 836)},
    zizezod_header="gridLayout_5",
    box_spacers=((2, 0),),
    preset_row=0,
    value_panels=False,
    form_names={"ControlBehave": "TYV3CustomControlBehaveWidget",
                "SwashMix": "TYv3CustomSwashplateMixerWidget"},
)


if __name__ == "__main__":
    main(LOOK, "custom.py")
