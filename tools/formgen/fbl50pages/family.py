"""The cells and properties in which the families' FBL 5.0 forms differ on the pages they
share. Each family's generator fills one FamilyCells and hands it to the page builders."""

from blocks import option_value


class SpecialRow:
    """Row 3 of a bank's AttitudeControl special parameters.

    band_span: the columns the section band spans in row 0.
    cells: (column, column span) of collective-lock label and box, cyclic-lock label and box,
    level-before-turn label and box, boost-pitch label and spin box, boost-time label and spin
    box, tilt label and spin box, and the spacer, in this order.
    boost_pitch_start: the boost-pitch spin box's value as the form sets it, or None to leave
    it at its minimum.
    tilt_minimum: the minimum the form sets on the tilt spin box, or None for none."""

    def __init__(self, band_span, cells, boost_pitch_start=None, tilt_minimum=None):
        if len(cells) != 13:
            raise ValueError("a special-parameters row has 13 cells")
        self.band_span = band_span
        self.cells = cells
        self.boost_pitch_start = boost_pitch_start
        self.tilt_minimum = tilt_minimum


class FamilyCells:
    """option_cell_values: the option-cell frames carry their option's "value" as well.
    rpm_digits: digit count of the governor's measured-speed display.
    special_rows: the SpecialRow of banks 1, 2 and 3, by bank number.
    sized_first_lights: the later banks (2, 3) whose legend picture in column 3 sets its
    minimum and maximum size explicitly.
    basic_lights: Basic Setup legend cells, by frame name, with the sizes their frame
    (min_width, max_width) and picture (label_min_width) set beyond the shared table.
    trim_cells_enabled: the Basic Setup servo-trim cells of outputs 1 to 3 are set enabled.
    pitch_limits_unbounded: the Basic Setup pitch-limit spin boxes set a maximum size of no
    limit.
    unchecked_sensors: the vibration page's sensor options that the form sets unchecked."""

    def __init__(self, option_cell_values, rpm_digits, special_rows, sized_first_lights,
                 basic_lights, trim_cells_enabled, pitch_limits_unbounded, unchecked_sensors):
        if sorted(special_rows) != [1, 2, 3]:
            raise ValueError("one special-parameters row per bank")
        self.option_cell_values = option_cell_values
        self.rpm_digits = rpm_digits
        self.special_rows = special_rows
        self.sized_first_lights = set(sized_first_lights)
        self.basic_lights = basic_lights
        self.trim_cells_enabled = trim_cells_enabled
        self.pitch_limits_unbounded = pitch_limits_unbounded
        self.unchecked_sensors = set(unchecked_sensors)

    def cell_value(self, frame, value):
        """Gives an option-cell frame its option's "value" where the family's form does."""
        if self.option_cell_values:
            option_value(frame, value)
        return frame
