# rotavis_add_device_plugin(<name> SOURCES <files>... LIBRARIES <libs>...
#                           [TRANSLATIONS <ts files>...] [TRANSLATIONS_PREFIX <prefix>]
#                           [OUTPUT_DIRECTORY <dir>])
#
# A device plug-in: a module in PlugIns/drivers/ (or <dir>, for test plug-ins
# two folders below the build root) that finds the project's libraries through
# its RPATH. Its symbols stay hidden, because several plug-ins carry classes of
# the same name. The translations are compiled into its resources as
# :/<prefix>/translations/<ts file name>.qm, the prefix being the plug-in's name unless given.
function(rotavis_add_device_plugin name)
    cmake_parse_arguments(ARG "" "OUTPUT_DIRECTORY;TRANSLATIONS_PREFIX" "SOURCES;LIBRARIES;TRANSLATIONS"
                          ${ARGN})
    if(NOT ARG_TRANSLATIONS_PREFIX)
        set(ARG_TRANSLATIONS_PREFIX "${name}")
    endif()
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY "${ROTAVIS_DRIVER_DIR}")
    endif()
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIRECTORY}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        INSTALL_RPATH "$ORIGIN/../../lib")

    if(ARG_TRANSLATIONS)
        set_source_files_properties(${ARG_TRANSLATIONS} PROPERTIES
            OUTPUT_LOCATION "${CMAKE_CURRENT_BINARY_DIR}/${name}_translations")
        qt5_add_translation(catalogues ${ARG_TRANSLATIONS})
        set(entries "")
        foreach(catalogue IN LISTS catalogues)
            get_filename_component(file_name "${catalogue}" NAME)
            string(APPEND entries "        <file alias=\"${file_name}\">${catalogue}</file>\n")
        endforeach()
        set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}_translations.qrc")
        file(CONFIGURE OUTPUT "${qrc}" CONTENT
            "<RCC>\n    <qresource prefix=\"/${ARG_TRANSLATIONS_PREFIX}/translations\">\n${entries}    </qresource>\n</RCC>\n")
        # Not through AUTORCC: the catalogues are built files it would not wait for.
        qt5_add_resources(resources "${qrc}" OPTIONS ${CMAKE_AUTORCC_OPTIONS})
        target_sources(${name} PRIVATE ${resources})
    endif()
endfunction()

# rotavis_add_designer_collection(<name> SOURCES <files>... LIBRARIES <libs>...)
#
# A library's collection for the form designer: a module in PlugIns/designer/
# that the designer loads, built on the shared widget plug-in base.
function(rotavis_add_designer_collection name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE DesignerWidgetPlugin ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${ROTAVIS_DESIGNER_DIR}"
        INSTALL_RPATH "$ORIGIN/../../lib")
endfunction()
