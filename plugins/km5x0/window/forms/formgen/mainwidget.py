#!/usr/bin/env python3
"""Writes the form of the KM5x0 FBL 3.1 and 4.0 device window: mainwidget.py FOLDER

KM5x0FBLMainWidget.ui: the window table the families share (tools/formgen/fbl4xmain.py) in
the black and white look, with frames of no shape of their own and the pending-changes bar
made before the scroll area. The committed form is this script's output; change the table or
the look and run it again instead of editing the form.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "formgen"))

from fbl4xmain import black_and_white_look, write_main_form  # noqa: E402

LOOK = black_and_white_look("KM5x0FBLMainWidget", pictures=":/KM5x0/", size=(1135, 736),
                            plain_frames=True, bar_first=True)

if __name__ == "__main__":
    write_main_form(LOOK, sys.argv)
