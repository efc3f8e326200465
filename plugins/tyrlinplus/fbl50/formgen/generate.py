#!/usr/bin/env python3
"""Writes the FBL 5.0 setup form: generate.py OUTPUT.ui

The committed TYPlusFBLv50EasySetupWidget.ui is this script's output; change
the tables here and run it again instead of editing the form.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
FORMGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "formgen")
sys.path.insert(0, FORMGEN)
sys.path.insert(1, os.path.join(FORMGEN, "fbl50pages"))

from fbl50form import build_form as build_fbl50_form  # noqa: E402
import bank  # noqa: E402
import basic  # noqa: E402
import control  # noqa: E402
import governor  # noqa: E402
import info  # noqa: E402
import overview  # noqa: E402

FORM = "TYPlusFBLv50EasySetupWidget"

# one builder per page, in tab order
BUILDERS = [overview.build, control.build, basic.build, bank.build, bank.build_bank_2,
            bank.build_bank_3, governor.build, info.build_backup, info.build_firmware,
            info.build_fft, info.build_service]


def build_form():
    return build_fbl50_form(FORM, 1268, BUILDERS)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTPUT.ui")
    build_form().write(sys.argv[1])


if __name__ == "__main__":
    main()
