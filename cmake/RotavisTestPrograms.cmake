# rotavis_add_test_program(<program> [BATCH_SIZE <n>])
#
# One test program for the tests of the current folder. Many small QtTest programs cost more
# than their own code: each parses the same headers again and has its own moc step and link.
# After this call, rotavis_add_test puts every test of the folder that has one tst_*.cpp
# source into <program> (with its other sources), and the test's CTest entry runs
#   <program> <test> [test functions...]
# The program compiles its tests in batches of <n> (8) files, each test's source inside a
# namespace of its own, so that helpers that two tests name alike do not meet and every
# source's main() stays its own (tests/support/testbatch.h takes its meta types out of the
# namespace; no batch declares a type twice, by its name or by an alias). A source
# that specialises templates cannot sit in a namespace: it is compiled on its own, its
# main() renamed.
function(rotavis_add_test_program program)
    cmake_parse_arguments(ARG "" "BATCH_SIZE" "" ${ARGN})
    if(NOT ARG_BATCH_SIZE)
        set(ARG_BATCH_SIZE 8)
    endif()
    add_executable(${program})
    target_link_libraries(${program} PRIVATE rotavis_testprogram Qt5::Test)
    # The batches name the sources and their headers from the source root.
    target_include_directories(${program} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    # A test class whose members use its source's anonymous namespace now stands in a named
    # namespace, which GCC warns of for headers; each class is still defined once.
    target_compile_options(${program} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    set_target_properties(${program} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        INSTALL_RPATH "$ORIGIN/../lib"
        ROTAVIS_TEST_BATCH_SIZE ${ARG_BATCH_SIZE}
        ROTAVIS_TESTS "")
    set_property(DIRECTORY PROPERTY ROTAVIS_TEST_PROGRAM ${program})
    # A deferred call reads its variables when it runs: the name goes in as text.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _rotavis_write_test_program [[${program}]])")
endfunction()

# _rotavis_add_to_test_program(<program> <test> SOURCE <source> [OTHERS <sources>...]
#                              [DEFINITIONS <name>=<value>...])
#
# Called by rotavis_add_test for a test of a folder with a test program. The test's macros
# are defined around its source in its batch, not on the compiler's command line.
function(_rotavis_add_to_test_program program name)
    cmake_parse_arguments(ARG "" "SOURCE" "OTHERS;DEFINITIONS" ${ARGN})
    get_filename_component(source "${ARG_SOURCE}" ABSOLUTE)
    # Listed for moc, which makes the source's own .moc file; only the batches are compiled.
    target_sources(${program} PRIVATE "${source}" ${ARG_OTHERS})
    set_source_files_properties("${source}" PROPERTIES HEADER_FILE_ONLY ON)
    # The test's other sources (a family's side of a shared test) see its macros too.
    set(others ${ARG_OTHERS})
    list(FILTER others INCLUDE REGEX "\\.cpp$")
    if(others AND ARG_DEFINITIONS)
        set_source_files_properties(${others} PROPERTIES COMPILE_DEFINITIONS "${ARG_DEFINITIONS}")
    endif()
    set_property(TARGET ${program} APPEND PROPERTY ROTAVIS_TESTS "${name}")
    set_property(TARGET ${program} PROPERTY ROTAVIS_SOURCE_OF_${name} "${source}")
    set_property(TARGET ${program} PROPERTY ROTAVIS_DEFINITIONS_OF_${name} "${ARG_DEFINITIONS}")
    set_property(GLOBAL PROPERTY ROTAVIS_PROGRAM_OF_${name} ${program})
endfunction()

# _rotavis_test_macros(<definitions> <defines> <undefines>)
#
# "#define" and "#undef" lines of a test's macros given as <name>=<value>.
function(_rotavis_test_macros definitions defines undefines)
    set(define_lines "")
    set(undefine_lines "")
    foreach(definition IN LISTS definitions)
        string(FIND "${definition}" "=" equals)
        if(equals EQUAL -1)
            set(macro "${definition}")
            set(value "")
        else()
            string(SUBSTRING "${definition}" 0 ${equals} macro)
            math(EXPR equals "${equals} + 1")
            string(SUBSTRING "${definition}" ${equals} -1 value)
        endif()
        string(APPEND define_lines "#define ${macro} ${value}\n")
        string(APPEND undefine_lines "#undef ${macro}\n")
    endforeach()
    set(${defines} "${define_lines}" PARENT_SCOPE)
    set(${undefines} "${undefine_lines}" PARENT_SCOPE)
endfunction()

# _rotavis_metatypes_of(<source lines> <namespace> <result>)
#
# The types a source declares as meta types, as a batch must not declare them twice: an alias
# (using, typedef) stands for the type it names, a type the source defines itself is its own.
function(_rotavis_metatypes_of lines namespace result)
    set(types "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "Q_DECLARE_METATYPE\\((.*)\\)")
            continue()
        endif()
        string(REPLACE " " "" type "${CMAKE_MATCH_1}")
        foreach(other IN LISTS lines)
            string(REPLACE " " "" other "${other}")
            if(other MATCHES "^using${type}=([^;]*)")
                set(type "${CMAKE_MATCH_1}")
            elseif(other MATCHES "^typedef(.*)${type};")
                set(type "${CMAKE_MATCH_1}")
            elseif(other MATCHES "^(struct|class|enum|enumclass)${type}([:{].*)?$")
                set(type "${namespace}::${type}")
            endif()
        endforeach()
        string(REGEX REPLACE "^::" "" type "${type}")
        list(APPEND types "${type}")
    endforeach()
    set(${result} "${types}" PARENT_SCOPE)
endfunction()

# The program's batches and its main(), written when the folder's last test is known.
function(_rotavis_write_test_program program)
    get_target_property(tests ${program} ROTAVIS_TESTS)
    get_target_property(batch_size ${program} ROTAVIS_TEST_BATCH_SIZE)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${program}_sources")
    set(generated "// Generated by the build (cmake/RotavisTestPrograms.cmake).\n")
    set(declarations "")
    set(entries "")
    set(batches "")
    # Each test's part of a batch, in part_<n>, and the meta types it declares, in types_<n>.
    set(count 0)
    foreach(name IN LISTS tests)
        get_target_property(source ${program} ROTAVIS_SOURCE_OF_${name})
        get_target_property(definitions ${program} ROTAVIS_DEFINITIONS_OF_${name})
        _rotavis_test_macros("${definitions}" defines undefines)
        # Named after the test: a folder may build one source for several tests.
        string(MAKE_C_IDENTIFIER "${name}" base)
        get_filename_component(source_dir "${source}" DIRECTORY)
        file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source}")
        # A changed source may need another batch: the folder is configured again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
        file(STRINGS "${source}" lines
             REGEX "^[ \t]*#[ \t]*include|Q_DECLARE_METATYPE|namespace QTest|template ?<>|^(using|typedef|struct|class|enum) ")

        if(lines MATCHES "namespace QTest|template ?<>")
            set(file "${folder}/${base}.cpp")
            file(GENERATE OUTPUT "${file}" CONTENT
                 "${generated}${defines}#define main ${base}_main\n#include \"${relative}\"\n")
            list(APPEND batches "${file}")
            string(APPEND declarations "int ${base}_main(int, char **);\n")
            string(APPEND entries "        {\"${name}\", &${base}_main},\n")
            continue()
        endif()

        # The source's macros and every header it includes come first, outside the namespace
        # (a header may use the macros); inside it, the source's own includes find them
        # included already.
        set(part "${defines}")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(delimiter "${CMAKE_MATCH_1}")
            set(header "${CMAKE_MATCH_2}")
            if(header MATCHES "\\.moc$")
                continue()
            elseif(delimiter STREQUAL "<")
                string(APPEND part "#include <${header}>\n")
            elseif(EXISTS "${source_dir}/${header}")
                file(RELATIVE_PATH header "${CMAKE_SOURCE_DIR}" "${source_dir}/${header}")
                string(APPEND part "#include \"${header}\"\n")
            else()
                string(APPEND part "#include \"${header}\"\n")
            endif()
        endforeach()
        string(APPEND part "#define ROTAVIS_TEST_NAMESPACE ${base}_source\n"
               "#undef Q_DECLARE_METATYPE\n"
               "#define Q_DECLARE_METATYPE(...) ROTAVIS_BATCH_METATYPE(__LINE__, __VA_ARGS__)\n"
               "namespace ${base}_source {\n#include \"${relative}\"\n}\n"
               "#undef Q_DECLARE_METATYPE\n"
               "#define Q_DECLARE_METATYPE(TYPE) Q_DECLARE_METATYPE_IMPL(TYPE)\n"
               "#undef ROTAVIS_TEST_NAMESPACE\n${undefines}\n")
        set(part_${count} "${part}")
        _rotavis_metatypes_of("${lines}" ${base} types_${count})
        math(EXPR count "${count} + 1")
        string(APPEND declarations "namespace ${base}_source { int main(int, char **); }\n")
        string(APPEND entries "        {\"${name}\", &${base}_source::main},\n")
    endforeach()

    # Each part goes to the first batch with room whose parts declare none of its meta types.
    set(batch_count 0)
    if(count GREATER 0)
        math(EXPR last_part "${count} - 1")
        foreach(part RANGE ${last_part})
            set(chosen -1)
            if(batch_count GREATER 0)
                math(EXPR last_batch "${batch_count} - 1")
                foreach(index RANGE ${last_batch})
                    set(shared ${types_${part}})
                    list(FILTER shared INCLUDE REGEX ".")
                    set(clash OFF)
                    foreach(type IN LISTS shared)
                        if(type IN_LIST batch_types_${index})
                            set(clash ON)
                        endif()
                    endforeach()
                    if(chosen EQUAL -1 AND NOT clash AND batch_size_${index} LESS batch_size)
                        set(chosen ${index})
                    endif()
                endforeach()
            endif()
            if(chosen EQUAL -1)
                set(chosen ${batch_count})
                math(EXPR batch_count "${batch_count} + 1")
                set(batch_${chosen} "")
                set(batch_types_${chosen} "")
                set(batch_size_${chosen} 0)
            endif()
            string(APPEND batch_${chosen} "${part_${part}}")
            list(APPEND batch_types_${chosen} ${types_${part}})
            math(EXPR batch_size_${chosen} "${batch_size_${chosen}} + 1")
        endforeach()
    endif()
    if(batch_count GREATER 0)
        math(EXPR last_batch "${batch_count} - 1")
        foreach(index RANGE ${last_batch})
            set(file "${folder}/batch${index}.cpp")
            file(GENERATE OUTPUT "${file}"
                 CONTENT "${generated}#include <testbatch.h>\n\n${batch_${index}}")
            list(APPEND batches "${file}")
        endforeach()
    endif()

    set(main "${folder}/main.cpp")
    file(GENERATE OUTPUT "${main}" CONTENT "${generated}#include <testprogram.h>

#include <iterator>

${declarations}
int main(int argc, char **argv)
{
    static const NamedTest tests[] = {
${entries}    };
    return runNamedTest(tests, int(std::size(tests)), argc, argv);
}
")
    set_source_files_properties(${batches} "${main}" PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    # The dispatch needs no Qt header.
    set_source_files_properties("${main}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${program} PRIVATE ${batches} "${main}")
endfunction()

# rotavis_compile_in_batches(<target> [BATCH_SIZE <n>])
#
# Compiles the target's own C++ sources in batches of <n> (8), one file including each, as a
# unity build does, but naming the sources from the source root: the batches hold no folder
# of the machine, so ccache serves a clone in another folder. Call it after the target's
# last source; generated sources are compiled on their own.
function(rotavis_compile_in_batches target)
    cmake_parse_arguments(ARG "" "BATCH_SIZE" "" ${ARGN})
    if(NOT ARG_BATCH_SIZE)
        set(ARG_BATCH_SIZE 8)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(batched "")
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        get_source_file_property(generated "${source}" TARGET_DIRECTORY ${target} GENERATED)
        if(source MATCHES "\\.cpp$" AND NOT generated AND source MATCHES "^${CMAKE_SOURCE_DIR}/")
            list(APPEND batched "${source}")
        endif()
    endforeach()
    list(LENGTH batched count)
    if(count LESS 2)
        return()
    endif()
    # Listed for moc; only the batches are compiled.
    set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set(batches "")
    set(content "")
    set(in_batch 0)
    list(GET batched -1 last)
    foreach(source IN LISTS batched)
        file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source}")
        string(APPEND content "#include \"${relative}\"\n")
        math(EXPR in_batch "${in_batch} + 1")
        if(in_batch EQUAL ARG_BATCH_SIZE OR source STREQUAL last)
            list(LENGTH batches index)
            set(file "${binary_dir}/${target}_batches/batch${index}.cpp")
            file(GENERATE OUTPUT "${file}"
                 CONTENT "// Generated by the build (cmake/RotavisTestPrograms.cmake).\n${content}")
            list(APPEND batches "${file}")
            set(content "")
            set(in_batch 0)
        endif()
    endforeach()
    set_source_files_properties(${batches} TARGET_DIRECTORY ${target}
        PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${batches})
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
endfunction()
