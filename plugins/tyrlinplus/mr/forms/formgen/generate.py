#!/usr/bin/env python3
"""Writes the multirotor forms: generate.py FOLDER

The committed .ui files in that folder are this script's output; change the tables here and
run it again instead of editing a form.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "formgen"))
sys.path.insert(1, os.path.join(ROOT, "tools", "formgen", "fbl4xtabs"))
sys.path.insert(0, HERE)

import coptertype  # noqa: E402
import fbl4xform  # noqa: E402
import mrsetup  # noqa: E402

FORMS = {"TYPlusMCCustomCopterTypeWidget": coptertype.build,
         mrsetup.FORM.name: lambda: fbl4xform.build_form(mrsetup.FORM)}

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py FOLDER")
    for name, build in FORMS.items():
        build().write(os.path.join(sys.argv[1], name + ".ui"))
