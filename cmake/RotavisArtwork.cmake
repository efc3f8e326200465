# rotavis_check_artwork(<library> LABEL <area> DIRECTORY <folder>)
#
# The images of a library's artwork are rendered from their SVG sources and
# committed beside them (<name>.svg -> <name>.png or <name>.ico, at the size the
# SVG gives). The test artwork_<library> fails when an image differs from a
# fresh render of its SVG, so a changed SVG cannot leave a stale image; the
# target "artwork" renders them all again.
function(rotavis_check_artwork library)
    cmake_parse_arguments(ARG "" "LABEL;DIRECTORY" "" ${ARGN})
    get_filename_component(folder "${ARG_DIRECTORY}" ABSOLUTE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.svg")
    set(pairs "")
    set(render_commands "")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.svg$" "" base "${source}")
        if(EXISTS "${base}.png")
            set(image "${base}.png")
        elseif(EXISTS "${base}.ico")
            set(image "${base}.ico")
        else()
            message(FATAL_ERROR "${source} has no rendered image beside it")
        endif()
        list(APPEND pairs "${source}" "${image}")
        list(APPEND render_commands COMMAND render-artwork "${source}" "${image}")
    endforeach()

    add_test(NAME artwork_${library} COMMAND render-artwork --check ${pairs})
    set_tests_properties(artwork_${library} PROPERTIES LABELS "${ARG_LABEL}")
    rotavis_set_test_environment(artwork_${library} QT_QPA_PLATFORM=offscreen)

    add_custom_target(artwork_${library} ${render_commands} VERBATIM)
    if(NOT TARGET artwork)
        add_custom_target(artwork)
    endif()
    add_dependencies(artwork artwork_${library})
endfunction()
