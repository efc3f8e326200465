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
from family import FamilyCells, SpecialRow  # noqa: E402
import bank  # noqa: E402
import basic  # noqa: E402
import control  # noqa: E402
import governor  # noqa: E402
import info  # noqa: E402
import overview  # noqa: E402

FORM = "TYPlusFBLv50EasySetupWidget"

# Row 3 of the later banks' special parameters: the boost-time label spans two columns.
LATER_SPECIAL_CELLS = [(0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 1), (8, 2),
                       (10, 1), (11, 1), (12, 1), (13, 1)]
CELLS = FamilyCells(
    # the option cells of the governor type, AttitudeControl rows and signal divider carry
    # their option's value too
    option_cell_values=True,
    rpm_digits=5,
    special_rows={
        1: SpecialRow(20, [(0, 2), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 2), (9, 1),
                           (10, 1), (11, 1), (12, 1), (13, 1), (14, 6)], boost_pitch_start=50),
        2: SpecialRow(14, LATER_SPECIAL_CELLS, tilt_minimum=0),
        3: SpecialRow(14, LATER_SPECIAL_CELLS),
    },
    sized_first_lights={2, 3},
    basic_lights={},
    trim_cells_enabled=False,
    pitch_limits_unbounded=True,
    unchecked_sensors={"radioButton", "radioButton_2", "radioButton_3", "radioButton_10",
                       "radioButton_11"})


# one builder per page, in tab order
BUILDERS = [overview.build, control.build, basic.build, bank.build, bank.build_bank_2,
            bank.build_bank_3, governor.build, info.build_backup, info.build_firmware,
            info.build_fft, info.build_service]


def build_form():
    return build_fbl50_form(FORM, 1268, BUILDERS, CELLS)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTPUT.ui")
    build_form().write(sys.argv[1])


if __name__ == "__main__":
    main()
