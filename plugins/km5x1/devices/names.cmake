# The KM5x1 parameter-name tables of the FBL 4.x and FBL 5.0 firmware.
rotavis_add_plugin_library(KM5x1Names
    ${CMAKE_CURRENT_LIST_DIR}/km5x1fbleepdescriptor.h
    ${CMAKE_CURRENT_LIST_DIR}/km5x1fbleepdescriptor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/km5x1eepdescriptor.h
    ${CMAKE_CURRENT_LIST_DIR}/km5x1eepdescriptor.cpp
)
target_link_libraries(KM5x1Names PUBLIC RotavisSerialDevice)
rotavis_export_public_headers(KM5x1Names)
