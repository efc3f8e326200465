"""What the menu tabs of the FBL 3.2 and 4.0 forms share: the status-LED states that head
their option columns, and their titles with a bold part.

An option stands in the column of the state by which the unit shows it in its own menu;
an FBL 3.2 unit has neither the flashing purple nor the red/blue state.
"""

from easysetup import LED_STATES

OFF, PURPLE_FLASHING, PURPLE = "off", "purple flashing", "purple"
RED_FLASHING, RED, BLUE_FLASHING, BLUE, RED_BLUE = (
    "red flashing", "red", "blue flashing", "blue", "red/blue")

# state: grid column
COLUMNS_40 = {state: column for column, (_, state) in LED_STATES.items()}
COLUMNS_40_PLAIN = {state: column for state, column in COLUMNS_40.items() if state != RED_BLUE}
COLUMNS_32 = {state: column for column, state in
              enumerate([OFF, PURPLE, RED_FLASHING, RED, BLUE_FLASHING, BLUE], start=2)}


def first_column(columns):
    return min(columns.values())


def last_column(columns):
    return max(columns.values())


def led_cells(columns, cells):
    """The cells of a status-LED row from (state, frame, picture label, settings)."""
    return [(columns[state], frame, f"horizontalLayout_{frame}", picture,
             dict(settings, state=state)) for state, frame, picture, settings in cells]


def span_title(before, bold):
    """A title whose second part is bold, as the FBL 4.0 form writes it."""
    return (f'<html><head/><body><p>{before}<span style=" font-weight:600;">{bold}</span></p>'
            "</body></html>")
