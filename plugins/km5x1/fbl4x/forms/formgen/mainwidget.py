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

from fbl4xmain import Look, main_form  # noqa: E402

BLACK_FADE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
              "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;")
WHITE_TEXT = "color: rgb(255, 255, 255);"

LOOK = Look("KM5x1FBLMainWidget",
            pictures=":/KM5x1/",
            title_style=WHITE_TEXT + "\n" + BLACK_FADE,
            bar_style=".QFrame\n{\n" + BLACK_FADE + "\n}",
            check_style=WHITE_TEXT,
            size=(1141, 736))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: mainwidget.py FOLDER")
    form = main_form(LOOK)
    form.write(os.path.join(sys.argv[1], form.cls + ".ui"))


if __name__ == "__main__":
    main()
