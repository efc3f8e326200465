# rotavis_export_public_headers(<library>)
#
# A library's consumers see its public headers and nothing else: every header
# among the library's sources except the private ones (*_p.h). Call it after
# the library's last target_sources().
#
# The public headers are linked into include/<library>/<folder>/ of the build
# tree, <folder> being the library's folder from the source root, and that tree
# is the consumers' include path: a header resolves by its name or by any tail
# of its path from the source root ("dial.h", <ZVGui/dial.h>,
# <zvbase_1/ZVGui/dial.h>, as the designer collections name them). The
# library's own sources see its whole folder. A test that reaches a private
# header links <library>_private_headers.
function(rotavis_export_public_headers library)
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${source_dir}")
    set(root "${CMAKE_BINARY_DIR}/include/${library}")

    # Rebuilt at every configure, so a header that turned private disappears.
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$" AND NOT source MATCHES "_p\\.h$")
            get_filename_component(header "${source}" ABSOLUTE BASE_DIR "${source_dir}")
            get_filename_component(name "${header}" NAME)
            file(CREATE_LINK "${header}" "${root}/${folder}/${name}" SYMBOLIC)
        endif()
    endforeach()

    set(include_dirs "${root}")
    while(folder)
        list(APPEND include_dirs "${root}/${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
    target_include_directories(${library} PRIVATE "${source_dir}" INTERFACE ${include_dirs})

    add_library(${library}_private_headers INTERFACE)
    target_include_directories(${library}_private_headers INTERFACE "${source_dir}")
    target_link_libraries(${library}_private_headers INTERFACE ${library})
endfunction()

# rotavis_add_plugin_library(<name> [OBJECT] <sources>...)
#
# A static (or object) library compiled into device plug-ins: position-independent and with
# hidden symbols, as the plug-ins are, since several plug-ins carry classes of the same name.
function(rotavis_add_plugin_library name)
    set(kind STATIC)
    set(sources ${ARGN})
    if(sources AND "${ARGV1}" STREQUAL "OBJECT")
        set(kind OBJECT)
        list(REMOVE_AT sources 0)
    endif()
    add_library(${name} ${kind} ${sources})
    set_target_properties(${name} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()
