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
from formgen import QWIDGETSIZE_MAX  # noqa: E402
from family import FamilyCells, SpecialRow  # noqa: E402
import assignment  # noqa: E402
import bank  # noqa: E402
import basic  # noqa: E402
import governor  # noqa: E402
import info  # noqa: E402
import overlay  # noqa: E402
import overview  # noqa: E402

FORM = "KM5x1FBLv50EasySetupWidget"

CELLS = FamilyCells(
    # only the option buttons carry "value"; their cell frames have none
    option_cell_values=False,
    rpm_digits=4,
    special_rows={
        # one column each up to the tilt label, which spans three
        1: SpecialRow(15, [(0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 1),
                           (8, 1), (9, 1), (10, 3), (13, 1), (14, 1)]),
        # the boost-pitch label spans three columns
        2: SpecialRow(15, [(0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 3), (9, 1),
                           (10, 1), (11, 1), (12, 1), (13, 1), (14, 1)]),
        # the boost-pitch label spans two columns
        3: SpecialRow(14, [(0, 1), (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 2), (8, 1),
                           (9, 1), (10, 1), (11, 1), (12, 1), (13, 1)]),
    },
    # bank 3's off-light picture leaves its sizes alone
    sized_first_lights={2},
    # the Basic Setup legend cells state their default sizes
    basic_lights={
        "frame_3": dict(min_width=0, label_min_width=0),
        "frame_4": dict(min_width=0, label_min_width=0),
        "frame_5": dict(min_width=0, max_width=QWIDGETSIZE_MAX, label_min_width=0),
        "frame_6": dict(label_min_width=0),
        "frame_7": dict(min_width=0, max_width=QWIDGETSIZE_MAX, label_min_width=0),
        "frame_17": dict(label_min_width=0),
    },
    trim_cells_enabled=True,
    pitch_limits_unbounded=False,
    unchecked_sensors={"radioButton"})


# one builder per page, in tab order
BUILDERS = [overview.build, assignment.build, basic.build, bank.build, bank.build_bank_2,
            bank.build_bank_3, governor.build, info.build_backup, info.build_firmware,
            info.build_fft, info.build_service]


def build_form():
    form = build_fbl50_form(FORM, 1400, BUILDERS, CELLS)
    overlay.apply(form)
    return form


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTPUT.ui")
    build_form().write(sys.argv[1])


if __name__ == "__main__":
    main()
