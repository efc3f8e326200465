# rotavis_add_test(<name> LABEL <area> [LABELS <extra>...] SOURCES <files>... LIBRARIES <libs>...
#                  [FUNCTIONS <test functions>...])
#
# One QtTest executable, registered with CTest under its area label. Test
# programs live in tests/ of the build tree and find the project's libraries
# through their RPATH, and the files of the trees through testpaths.h. With
# FUNCTIONS the CTest entry runs only those test functions; rotavis_add_test_run
# registers more entries of the same program.
function(rotavis_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "LABELS;SOURCES;LIBRARIES;FUNCTIONS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test rotavis_testpaths ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        INSTALL_RPATH "$ORIGIN/../lib")
    rotavis_add_test_run(${name} PROGRAM ${name} LABEL ${ARG_LABEL} LABELS ${ARG_LABELS}
        TIMEOUT "${ARG_TIMEOUT}" FUNCTIONS ${ARG_FUNCTIONS})
endfunction()

# rotavis_add_test_run(<name> PROGRAM <test program> LABEL <area> [LABELS <extra>...]
#                      [FUNCTIONS <test functions>...])
#
# A CTest entry that runs a test program built by rotavis_add_test, or some of
# its test functions, so that a long program's parts run side by side.
function(rotavis_add_test_run name)
    cmake_parse_arguments(ARG "" "PROGRAM;LABEL;TIMEOUT" "LABELS;FUNCTIONS" ${ARGN})
    add_test(NAME ${name} COMMAND ${ARG_PROGRAM} ${ARG_FUNCTIONS})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(ROTAVIS_SANITIZE)
        # Full allocation stacks for the leak suppressions make every test several times slower.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 10")
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABEL};${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
    rotavis_set_test_environment(${name} QT_QPA_PLATFORM=offscreen QT_FONT_DPI=72)
endfunction()

# rotavis_set_test_environment(<test> [<variable>=<value>...])
#
# The environment of a CTest entry: the roots of the source and build trees, from
# which sourcePath() and buildPath() of testpaths.h resolve the paths that the
# tests' macros give relative to them, and the given variables.
function(rotavis_set_test_environment test)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "ROTAVIS_SOURCE_ROOT=${CMAKE_SOURCE_DIR};ROTAVIS_BUILD_ROOT=${CMAKE_BINARY_DIR};${ARGN}")
endfunction()

# rotavis_built_file(<variable> <target>)
#
# The file that <target> builds, relative to the build root, for a test's macro that
# buildPath() resolves at run time.
function(rotavis_built_file variable target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    else()
        get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
    endif()
    if(NOT folder)
        message(FATAL_ERROR "${target} has no output folder of its own")
    endif()
    file(RELATIVE_PATH folder "${CMAKE_BINARY_DIR}" "${folder}")
    set(${variable} "${folder}/$<TARGET_FILE_NAME:${target}>" PARENT_SCOPE)
endfunction()

# rotavis_add_program_tree(<root>)
#
# An installed-like tree for tests that run the host's code as the program
# runs: test programs built into <root>/bin find the plug-ins put into
# <root>/PlugIns/drivers by the host's own rule, and <root>/lib is the build's lib/.
function(rotavis_add_program_tree root)
    file(MAKE_DIRECTORY "${root}/PlugIns/drivers" "${root}/bin")
    file(CREATE_LINK "${ROTAVIS_LIB_DIR}" "${root}/lib" SYMBOLIC)
endfunction()
