#!/usr/bin/env python3
"""Writes the forms of the KM5x0 custom pages: custom.py FOLDER

KM5x0FBLCustomControlBehaveWidget.ui, KM5x0FBLCustomZizezodWidget.ui and
KM5x0FBLCustomSwashMixWidget.ui: the tables the families share
(tools/formgen/fbl4xcustom/custompages.py) in the KM5x0 look below: black and white, the
ZizeZod header's widgets in the header's own grid, box, header and content frames without a
frame of their own, the mixing types named "eCCPM" (set once) and "mCCPM", and the unit
suffixes set once; the "Expert Settings" bar comes before the expert frame, the preset grid
starts at its first row and the drawing follows the servo fields servo by servo. The committed
forms are this script's output; change the tables and run it again instead of editing them.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl4xcustom"))

from custompages import BLACK_AND_WHITE, Look, main  # noqa: E402

LOOK = Look(
    "KM5x0FBL",
    **BLACK_AND_WHITE,
    texts={"SwashMix": {"ECCPM": "eCCPM", "Mechanic": "mCCPM"}},
    fixed_texts=[("SwashMix", "ECCPM"), ("SwashMix", "suffix")],
    zizezod_header="gridLayout_5",
    framed_panels=False,
    expert_bar_first=True,
    servo_links_by_servo=True,
    preset_row=0,
)


if __name__ == "__main__":
    main(LOOK, "custom.py")
