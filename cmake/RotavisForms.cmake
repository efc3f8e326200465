# rotavis_add_form_library(<name> FORMS <ui files>... [SOURCES <files>...] [LIBRARIES <libs>...])
#
# A static library that compiles its forms' setupUi() and retranslateUi() once. Pages,
# tests and galleries include <forms/<form class>.h>: the Ui_ class with its widget
# pointers and the two functions declared, not the functions' bodies, which for a large
# form are thousands of lines. The whole uic output stays off every include path.
#
# The bodies are straight-line calls that run once per page shown: the library is compiled
# without optimisation (ROTAVIS_UNOPTIMISED_OPTIONS), which costs seconds instead of minutes
# on a large form.
set(ROTAVIS_SPLIT_FORM "${CMAKE_CURRENT_LIST_DIR}/split-form.py")

function(rotavis_add_form_library name)
    cmake_parse_arguments(ARG "" "" "FORMS;SOURCES;LIBRARIES" ${ARGN})
    set(uic_dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_uic")
    set(include_dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_forms")
    file(MAKE_DIRECTORY "${uic_dir}" "${include_dir}/forms")

    set(generated "")
    foreach(form IN LISTS ARG_FORMS)
        get_filename_component(ui_file "${form}" ABSOLUTE)
        get_filename_component(form_name "${form}" NAME_WE)
        set(uic_header "${uic_dir}/ui_${form_name}.h")
        set(form_header "${include_dir}/forms/${form_name}.h")
        set(form_source "${uic_dir}/${form_name}_setup.cpp")
        add_custom_command(OUTPUT "${form_header}" "${form_source}"
            COMMAND Qt5::uic "${ui_file}" -o "${uic_header}"
            COMMAND Python3::Interpreter "${ROTAVIS_SPLIT_FORM}"
                "${uic_header}" "${form_header}" "${form_source}" "forms/${form_name}.h"
            DEPENDS "${ui_file}" "${ROTAVIS_SPLIT_FORM}"
            COMMENT "Generating form ${form_name}"
            VERBATIM)
        list(APPEND generated "${form_header}" "${form_source}")
    endforeach()

    add_library(${name} STATIC ${ARG_SOURCES} ${generated})
    # Not in unity batches: the generated sources are compiled with their own options.
    set_target_properties(${name} PROPERTIES
        AUTOUIC OFF
        UNITY_BUILD OFF
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${name} PRIVATE ${ROTAVIS_UNOPTIMISED_OPTIONS})
    target_include_directories(${name} PUBLIC "${include_dir}")
    target_link_libraries(${name} PUBLIC Qt5::Widgets ${ARG_LIBRARIES})
endfunction()
