# rotavis_add_catalogue(<target> <ts file> LUPDATE_TARGET <name>)
#
# The German source catalogue of a library or program: the target carries its
# path in the property ROTAVIS_CATALOGUE (for whoever embeds the compiled
# catalogue and for the completeness tests), and the custom target <name>
# refreshes it with lupdate from every source and form in the target's folder,
# dropping the texts the sources lost.
function(rotavis_add_catalogue target ts_file)
    cmake_parse_arguments(ARG "" "LUPDATE_TARGET" "" ${ARGN})
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_filename_component(catalogue "${ts_file}" ABSOLUTE BASE_DIR "${source_dir}")
    set_target_properties(${target} PROPERTIES ROTAVIS_CATALOGUE "${catalogue}")

    get_target_property(lupdate Qt5::lupdate IMPORTED_LOCATION)
    get_filename_component(name "${catalogue}" NAME)
    add_custom_target(${ARG_LUPDATE_TARGET}
        COMMAND ${lupdate} -silent -locations none -no-obsolete "${source_dir}" -ts "${catalogue}"
        WORKING_DIRECTORY "${source_dir}"
        COMMENT "Updating ${name} from the sources of ${target}"
        VERBATIM)
endfunction()
