#!/usr/bin/env python3
"""Writes the forms of the FBL 5.0 main view and its sub-pages: bankpages.py FOLDER

TYPlusFBLv50ControlStyleWidget.ui (rates and expo), TYPlusFBLv50ZizezodWidget.ui (torque
precompensation), TYPlusFBLv50CustomSwashplateMixerWidget.ui, TYPlusFBLv50QuickTrimWidget.ui
and TYPlusFBLv50MainWidget.ui. The committed forms are this script's output; change the
tables in tools/formgen/fbl50pages/subpages.py, which both families share, and run it again
instead of editing the forms.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl50pages"))

from subpages import Look, forms  # noqa: E402

# The tables draw these forms as they are.
LOOK = Look("TYPlus")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bankpages.py FOLDER")
    for form in forms(LOOK):
        form.write(os.path.join(sys.argv[1], form.cls + ".ui"))


if __name__ == "__main__":
    main()
