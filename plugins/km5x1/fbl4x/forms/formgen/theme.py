"""The KM5x1 look: black bands with white titles, white letters on black, the plug-in's own
pictures and its emblem."""

from easysetup import Theme

BLACK_FADE = ("qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), "
              "stop:1 rgba(0, 0, 0, 0))")
WHITE_TEXT = "color: rgb(255, 255, 255);"

KM5X1 = Theme(
    ":/KM5x1/",
    {"zorvan.png": "harlok.png", "purple_flash.png": "StatusLED_purpleBlink.png"},
    header_band=f".QFrame {{\n\tbackground-color: {BLACK_FADE};\n\tborder-radius: 10px;\n}}",
    header_title=WHITE_TEXT,
    section_title=f"{WHITE_TEXT}\nbackground-color: {BLACK_FADE};\nborder-radius: 10px;",
    letter=f"background-color: rgb(0, 0, 0);\n{WHITE_TEXT}",
)
