#!/usr/bin/env python3
"""Writes the forms of the KM5x1 FBL 5.0 main view and its sub-pages: pages.py FOLDER

KM5x1FBLv50ControlStyleWidget.ui, KM5x1FBLv50ZizezodWidget.ui,
KM5x1FBLv50CustomSwashplateMixerWidget.ui, KM5x1FBLv50QuickTrimWidget.ui and
KM5x1FBLv50MainWidget.ui: the tables both families share (tools/formgen/fbl50pages/
subpages.py) in the KM5x1 look below. The committed forms are this script's output; change
the tables and run it again instead of editing the forms.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl50pages"))

from subpages import Look, forms  # noqa: E402

BLACK_FADE = ("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
              "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;")
WHITE_TEXT = "color: rgb(255, 255, 255);"
BLACK_TITLE = BLACK_FADE + "\n" + WHITE_TEXT
BLACK_BAND = ".QFrame\n{\n" + BLACK_FADE + "\n}\n\n"
WHITE_BADGE = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\nborder-radius: 10px;"

# Rates and expo and swash mixing are drawn in black and white; quick trim and torque
# precompensation keep the colours of the tables.
LOOK = Look(
    "KM5x1",
    pictures=":/KM5x1/",
    styles={
        "FBLv50ControlStyleWidget": {
            "label_83": BLACK_TITLE,
            "label_68": BLACK_TITLE,
            "label_105": BLACK_TITLE,
            "label_37": BLACK_TITLE,
            "label_73": BLACK_TITLE,
            "frmCustomControlBehaveHeader": BLACK_BAND,
            "label_81": WHITE_TEXT,
        },
        "FBLv50CustomSwashplateMixerWidget": {
            "frame_5": BLACK_BAND,
            "frame_6": BLACK_BAND,
            "frame_4": BLACK_BAND,
            "label": WHITE_TEXT,
            "label_70": WHITE_TEXT,
            "label_2": WHITE_TEXT,
            "frmCustomSwashplateMixerHeader": BLACK_BAND,
            "label_73": WHITE_TEXT,
            "label_72": WHITE_BADGE,
        },
    },
    # The fourth swash servo sits on the unit's AUX3 output.
    texts={"FBLv50CustomSwashplateMixerWidget": {"label_83": "Servo AUX3"}},
)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: pages.py FOLDER")
    for form in forms(LOOK):
        form.write(os.path.join(sys.argv[1], form.cls + ".ui"))


if __name__ == "__main__":
    main()
