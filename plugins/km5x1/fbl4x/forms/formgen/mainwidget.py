#!/usr/bin/env python3
"""Writes the form of the KM5x1 FBL 4.1 and 4.2 device window: mainwidget.py FOLDER

KM5x1FBLMainWidget.ui: the window table the families share (tools/formgen/fbl4xmain.py) in
the KM5x1 black and white look. The committed form is this script's output; change the
table or the look and run it again instead of editing the form.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "formgen"))

from fbl4xmain import black_and_white_look, write_main_form  # noqa: E402

LOOK = black_and_white_look("KM5x1FBLMainWidget", pictures=":/KM5x1/", size=(1141, 736))

if __name__ == "__main__":
    write_main_form(LOOK, sys.argv)
