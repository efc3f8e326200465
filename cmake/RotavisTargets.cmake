# Walks over the build's targets and what they link.

# rotavis_target_closure(<target> <result> [LINK])
#
# The targets whose usage requirements (macros, include folders) <target> compiles with:
# those it links, and what they pass on to their users. With LINK, also what they pass on
# only to the link ($<LINK_ONLY:...>, a static library's private dependencies): every target
# whose code ends up in <target>.
function(rotavis_target_closure target result)
    set(link_only OFF)
    if("${ARGV2}" STREQUAL "LINK")
        set(link_only ON)
    endif()
    get_target_property(queue ${target} LINK_LIBRARIES)
    set(seen "")
    while(queue)
        list(POP_FRONT queue item)
        if(link_only AND item MATCHES "^\\$<LINK_ONLY:(.+)>$")
            set(item "${CMAKE_MATCH_1}")
        endif()
        if(NOT TARGET "${item}" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${item}")
        get_target_property(aliased "${item}" ALIASED_TARGET)
        if(aliased)
            list(APPEND queue "${aliased}")
        endif()
        get_target_property(interface_links "${item}" INTERFACE_LINK_LIBRARIES)
        if(interface_links)
            list(APPEND queue ${interface_links})
        endif()
    endwhile()
    set(${result} "${seen}" PARENT_SCOPE)
endfunction()

# rotavis_targets_below(<directory> <result>)
#
# The targets defined in <directory> and the folders below it.
function(rotavis_targets_below directory result)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        rotavis_targets_below("${subdirectory}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} "${targets}" PARENT_SCOPE)
endfunction()

# rotavis_forbid_links(<directory> <pattern> <reason>)
#
# Stops the configuration when a target in <directory> or below links, directly or through
# others, a target whose name matches <pattern>. Call it after the last target.
function(rotavis_forbid_links directory pattern reason)
    rotavis_targets_below("${directory}" targets)
    foreach(target IN LISTS targets)
        rotavis_target_closure(${target} closure LINK)
        foreach(linked IN LISTS closure)
            if(linked MATCHES "${pattern}")
                message(FATAL_ERROR "${target} links ${linked}: ${reason}")
            endif()
        endforeach()
    endforeach()
endfunction()
