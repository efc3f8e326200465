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

from custompages import BLACK_AND_WHITE, Look, main  # noqa: E402

LOOK = Look("KM5x1FBL", **BLACK_AND_WHITE)


if __name__ == "__main__":
    main(LOOK, "custom.py")
