#!/usr/bin/env python3
"""Writes the form of the Tyrlin firmware 3.0 device window: mainwidget.py FOLDER

TYv3MainWidget.ui: the window table the families share (tools/formgen/fbl4xmain.py) in the
grey and white look. The committed form is this script's output; change the table or the look
and run it again instead of editing the form.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "formgen"))

from fbl4xmain import grey_and_white_look, write_main_form  # noqa: E402

LOOK = grey_and_white_look("TYv3MainWidget", pictures=":/Tyrlin/", size=(1144, 736))

if __name__ == "__main__":
    write_main_form(LOOK, sys.argv)
