#!/usr/bin/env python3
"""Writes the KM5x1 FBL 5.0 setup form: generate.py OUTPUT.ui

The committed KM5x1FBLv50EasySetupWidget.ui is this script's output; change the tables here
and run it again instead of editing the form. The pages both families show alike come from
the shared page tables in tools/formgen/fbl50pages; overlay.py holds what differs on them.
"""

import os
import sys

# Keeps the source tree free of byte code when the tests run the generator.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "formgen"))
sys.path.insert(1, os.path.join(ROOT, "tools", "formgen", "fbl50pages"))
sys.path.insert(0, HERE)

from fbl50form import build_form as build_fbl50_form  # noqa: E402
import assignment  # noqa: E402
import bank  # noqa: E402
import basic  # noqa: E402
import governor  # noqa: E402
import info  # noqa: E402
import overlay  # noqa: E402
import overview  # noqa: E402

FORM = "KM5x1FBLv50EasySetupWidget"

# one builder per page, in tab order
BUILDERS = [overview.build, assignment.build, basic.build, bank.build, bank.build_bank_2,
            bank.build_bank_3, governor.build, info.build_backup, info.build_firmware,
            info.build_fft, info.build_service]


def build_form():
    form = build_fbl50_form(FORM, 1400, BUILDERS)
    overlay.apply(form)
    return form


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTPUT.ui")
    build_form().write(sys.argv[1])


if __name__ == "__main__":
    main()
