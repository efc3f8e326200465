"""Layouts that the KM5x1 form names where the Tyrlin Plus tables leave the name free:
the frame or cell that holds the layout, the layout's name."""

LAYOUTS = {
    # Basic Setup
    "frame_60": "verticalLayout_4",
    "frame_58": "horizontalLayout_173",
    "frame_59": "verticalLayout_3",
    "frmSetupTailTravelLeft": "horizontalLayout_84",
    "frmSetupTailTravelRight": "horizontalLayout_85",
    "frame_15": "horizontalLayout_5",
    "frame_151": "gridLayout_67",
    "frame_32": "horizontalLayout_158",
    "frame_22": "gridLayout_66",
    "frame_61": "gridLayout_68",
    "frame_82": "horizontalLayout_126",
    "frame_112": "horizontalLayout_325",
    "frame_54": "horizontalLayout_171",
    # Parameters (2)
    "frame_116": "horizontalLayout_321",
}
