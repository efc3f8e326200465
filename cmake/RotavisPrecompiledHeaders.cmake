# rotavis_precompile_qt_headers()
#
# Most of a source file's compile time is parsing the same Qt headers again. Three
# precompiled sets of them are built once each, and every target takes the set that
# its Qt modules allow: "widgets" for what links Qt Widgets, "tests" for what links
# Qt Widgets and Qt Test, "core" for the rest. A precompiled header must be built with the
# options of the code that uses it: targets compiled with ROTAVIS_UNOPTIMISED_OPTIONS (the
# tests, the forms) take the same sets built with those options. Call it once, after the
# last target.
#
# A set is reused by targets whose macros differ (export macros): GCC
# accepts that as long as the headers do not look at those macros, which is why the
# sets name single Qt headers and not qtest.h, which does. A set that no longer fits
# is not an error: GCC says so (-Winvalid-pch) and parses the headers.
#
# Only with GCC; clang refuses a precompiled header built with other macros.

include(RotavisTargets)

set(ROTAVIS_PCH_DIR "${CMAKE_CURRENT_LIST_DIR}/pch")

function(rotavis_precompile_qt_headers)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()

    # One static library per set, linked to the Qt modules its headers need.
    set(modules_core Qt5::Core)
    set(modules_widgets Qt5::Widgets)
    set(modules_tests Qt5::Widgets Qt5::Test)
    foreach(set_name core widgets tests)
        foreach(flavour optimised unoptimised)
            set(provider RotavisPch_${flavour}_${set_name})
            add_library(${provider} STATIC "${ROTAVIS_PCH_DIR}/pch.cpp")
            target_link_libraries(${provider} PRIVATE ${modules_${set_name}})
            target_precompile_headers(${provider} PRIVATE "${ROTAVIS_PCH_DIR}/${set_name}.h")
            set_target_properties(${provider} PROPERTIES
                POSITION_INDEPENDENT_CODE ON
                AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        endforeach()
        target_compile_options(RotavisPch_unoptimised_${set_name} PRIVATE ${ROTAVIS_UNOPTIMISED_OPTIONS})
    endforeach()

    list(GET ROTAVIS_UNOPTIMISED_OPTIONS 0 unoptimised)
    rotavis_targets_below("${CMAKE_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^RotavisPch_")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        if(NOT sources MATCHES "\\.cpp")
            continue()
        endif()
        # A target that lists no header has nothing for moc, and loading a precompiled
        # set costs more than compiling the empty file.
        if(NOT sources MATCHES "\\.h(;|$)")
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
        get_target_property(options ${target} COMPILE_OPTIONS)
        set(flavour optimised)
        if(unoptimised IN_LIST options)
            set(flavour unoptimised)
        endif()
        rotavis_target_closure(${target} closure)
        if(NOT "Qt5::Core" IN_LIST closure)
            continue()
        elseif("Qt5::Widgets" IN_LIST closure AND "Qt5::Test" IN_LIST closure)
            target_precompile_headers(${target} REUSE_FROM RotavisPch_${flavour}_tests)
        elseif("Qt5::Widgets" IN_LIST closure)
            target_precompile_headers(${target} REUSE_FROM RotavisPch_${flavour}_widgets)
        else()
            target_precompile_headers(${target} REUSE_FROM RotavisPch_${flavour}_core)
        endif()
    endforeach()
endfunction()
