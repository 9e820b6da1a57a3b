# How tests are added, all of it in this module, included only in a build with tests: each runs
# with a home of this build's own, those of Qt on its offscreen platform, the suites of every
# backend as each backend runs its programs, the end-to-end suites as Python scripts, and
# sessions through the desktop package (tests/desktop, `python3 -m desktop run`).

# Every test runs with a home, runtime and temporary folder of this build's own, so that what
# the tests start (Wine, openbox, the accessibility bus, lintian, Python) writes nothing into
# the user's home and leaves nothing in /tmp. A session's sockets lie in a runtime folder of its
# own, which the desktop package makes short.
set(TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${TEST_HOME}/tmp ${TEST_HOME}/runtime)
# What the XDG base directory rules ask of a runtime folder.
file(CHMOD ${TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A config home with a user's font configuration that adds nothing. fontconfig 2.14 (Debian 12)
# leaks its note on a missing optional include once that note passes 128 bytes, so a clone that
# lies deep would fail every suite under LeakSanitizer; with both present it has nothing to note.
function(make_config_home folder)
    file(MAKE_DIRECTORY ${folder}/fontconfig/conf.d)
    file(WRITE ${folder}/fontconfig/fonts.conf
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig/>\n")
endfunction()
make_config_home(${TEST_HOME}/.config)
# A command run in a session of the desktop package; the pieces follow, then `--` and the command.
set(DESKTOP_RUN /usr/bin/python3 -m desktop run)
# Cross-built, a test's Windows program runs under Wine, in a prefix of this build's own, made on
# first use.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DESKTOP_RUN} --wine ${CMAKE_BINARY_DIR}/wine-prefix -- wine)
endif()

function(keep_tests_at_home)
    get_property(tests DIRECTORY PROPERTY TESTS)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        HOME=set:${TEST_HOME}
        XDG_CONFIG_HOME=set:${TEST_HOME}/.config
        XDG_CACHE_HOME=set:${TEST_HOME}/.cache
        XDG_DATA_HOME=set:${TEST_HOME}/.local/share
        XDG_STATE_HOME=set:${TEST_HOME}/.local/state
        XDG_RUNTIME_DIR=set:${TEST_HOME}/runtime
        TMPDIR=set:${TEST_HOME}/tmp
        PYTHONDONTWRITEBYTECODE=set:1
        # The desktop package, for the Linux and the Windows suites alike.
        PYTHONPATH=set:${PROJECT_SOURCE_DIR}/tests)
endfunction()

# add_test, with the test at home: at the end of its folder, once for all tests of that folder.
function(add_home_test)
    add_test(${ARGV})
    get_property(scheduled DIRECTORY PROPERTY AUSLOSUNG_TESTS_AT_HOME)
    if(NOT scheduled)
        set_property(DIRECTORY PROPERTY AUSLOSUNG_TESTS_AT_HOME TRUE)
        cmake_language(DEFER CALL keep_tests_at_home)
    endif()
endfunction()

# Nothing may depend on the user's locale: the test once more under each of three locales, named
# name@locale, with the environment given besides.
#   add_locale_tests(NAME name COMMAND program... [ENVIRONMENT variable=value...])
function(add_locale_tests)
    cmake_parse_arguments(PARSE_ARGV 0 test "" NAME "COMMAND;ENVIRONMENT")
    foreach(locale C de_DE.UTF-8 tr_TR.UTF-8)
        add_home_test(NAME ${test_NAME}@${locale} COMMAND ${test_COMMAND})
        set_tests_properties(${test_NAME}@${locale} PROPERTIES
            ENVIRONMENT "${test_ENVIRONMENT};LANG=${locale};LC_ALL=${locale}")
    endforeach()
endfunction()

# A test of a Qt program on Qt's offscreen platform, with the environment given besides, in a
# session of the desktop package without pieces: what Qt makes in XDG_RUNTIME_DIR, such as the
# path of a Wayland socket, stays within a socket path's 108 bytes wherever the clone is. With
# IN_LOCALES, also under each of three locales.
#   add_offscreen_test(NAME name COMMAND program... [ENVIRONMENT variable=value...] [IN_LOCALES])
function(add_offscreen_test)
    cmake_parse_arguments(PARSE_ARGV 0 test IN_LOCALES NAME "COMMAND;ENVIRONMENT")
    set(command ${DESKTOP_RUN} -- ${test_COMMAND})
    set(environment QT_QPA_PLATFORM=offscreen ${test_ENVIRONMENT})
    add_home_test(NAME ${test_NAME} COMMAND ${command})
    set_tests_properties(${test_NAME} PROPERTIES ENVIRONMENT "${environment}")
    if(test_IN_LOCALES)
        add_locale_tests(NAME ${test_NAME} COMMAND ${command} ENVIRONMENT ${environment})
    endif()
endfunction()

# An end-to-end suite: the Python script with its arguments, ended after TIMEOUT seconds. The
# script composes its session from the desktop package's pieces.
#   add_e2e_suite(NAME name SCRIPT script.py TIMEOUT seconds [ARGS argument...])
function(add_e2e_suite)
    cmake_parse_arguments(PARSE_ARGV 0 suite "" "NAME;SCRIPT;TIMEOUT" ARGS)
    add_home_test(NAME ${suite_NAME}
        COMMAND /usr/bin/python3 -W ignore::DeprecationWarning ${CMAKE_CURRENT_SOURCE_DIR}/${suite_SCRIPT} ${suite_ARGS})
    set_tests_properties(${suite_NAME} PROPERTIES TIMEOUT ${suite_TIMEOUT})
    if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.27)
        # A signal the session can end on, with its pieces and runtime folder.
        set_tests_properties(${suite_NAME} PROPERTIES TIMEOUT_SIGNAL_NAME SIGTERM TIMEOUT_SIGNAL_GRACE_PERIOD 10)
    endif()
endfunction()

# mingw's GCC 12 warns falsely of overlapping copies in std::string's operator+ (its bug 105329).
function(allow_false_restrict_warnings target)
    target_compile_options(${target} PRIVATE -Wno-restrict)
endfunction()

# Registers a GoogleTest suite of target that runs on every backend, with IN_LOCALES also under
# three locales but on Windows: Windows need a display, an X server of the test's own, and a Wine
# prefix of its own, since a prefix once used without a display shows no windows later.
#   add_backend_suite(target [IN_LOCALES])
function(add_backend_suite target)
    cmake_parse_arguments(PARSE_ARGV 1 suite IN_LOCALES "" "")
    if(AUSLOSUNG_BACKEND STREQUAL qt)
        add_offscreen_test(NAME ${target} COMMAND $<TARGET_FILE:${target}> ${ARGN})
        return()
    endif()
    if(AUSLOSUNG_BACKEND STREQUAL headless)
        add_home_test(NAME ${target} COMMAND ${target})
        if(suite_IN_LOCALES)
            add_locale_tests(NAME ${target} COMMAND ${target})
        endif()
        return()
    endif()
    allow_false_restrict_warnings(${target})
    add_home_test(NAME ${target} COMMAND ${DESKTOP_RUN} --x --wine ${CMAKE_BINARY_DIR}/wine-prefix-${target} --
        wine $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests" FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
endfunction()

# What the compiler must refuse: target, left out of the build, is built, and the test passes
# when an error matching EXPECT stops it. It takes turns with cpack, which builds the tree too.
#   add_build_failure_test(NAME name TARGET target EXPECT regex)
function(add_build_failure_test)
    cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;TARGET;EXPECT" "")
    add_home_test(NAME ${test_NAME}
        COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${test_TARGET})
    set_tests_properties(${test_NAME} PROPERTIES
        PASS_REGULAR_EXPRESSION "${test_EXPECT}" RESOURCE_LOCK cpack)
endfunction()

# A Qt Test program of name.cpp and the sources given, over the Qt suites' helpers and the draw
# window.
#   add_qt_test_program(name [source...])
function(add_qt_test_program name)
    add_executable(${name} ${name}.cpp ${ARGN})
    target_link_libraries(${name} PRIVATE qt_test_support draw_window resources)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The same, run on the offscreen platform, also under three locales.
#   add_qt_test(name [source...])
function(add_qt_test name)
    add_qt_test_program(${name} ${ARGN})
    add_offscreen_test(NAME ${name} COMMAND $<TARGET_FILE:${name}> IN_LOCALES)
endfunction()
