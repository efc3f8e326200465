#!/usr/bin/env python3
"""Writes the forms of the KM5x1 FBL 4.x custom pages: custom.py FOLDER

KM5x1FBLCustomControlBehaveWidget.ui, KM5x1FBLCustomZizezodWidget.ui and
KM5x1FBLCustomSwashMixWidget.ui: the tables both families share
(tools/formgen/fbl4xcustom/custompages.py) in the KM5x1 look below, black and white. The
committed forms are this script's output; change the tables and run it again instead of
editing the forms.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl4xcustom"))

from custompages import Look, fade, forms  # noqa: E402

WHITE_TEXT = "color: rgb(255, 255, 255);"
BLACK_BAND = fade(0, 0, 0)
BLACK_TITLE = WHITE_TEXT + "\n" + BLACK_BAND + "\nborder-radius: 10px;"

LOOK = Look(
    "KM5x1FBL",
    badge="background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\nborder-radius: 10px;",
    title=WHITE_TEXT,
    heading=BLACK_TITLE,
    axis_title=BLACK_TITLE,
    band=BLACK_BAND,
    expert_text=WHITE_TEXT,
)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: custom.py FOLDER")
    for form in forms(LOOK):
        form.write(os.path.join(sys.argv[1], form.cls + ".ui"))


if __name__ == "__main__":
    main()
