# Every test runs with a home, runtime and temporary folder of this build's own, so that what
# the tests start (Wine, openbox, the accessibility bus, lintian, Python) writes nothing into
# the user's home and leaves nothing in /tmp. Each folder of tests asks for it at its end.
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

function(keep_tests_at_home)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(NOT tests)
        return()
    endif()
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        HOME=set:${TEST_HOME}
        XDG_CONFIG_HOME=set:${TEST_HOME}/.config
        XDG_CACHE_HOME=set:${TEST_HOME}/.cache
        XDG_DATA_HOME=set:${TEST_HOME}/.local/share
        XDG_STATE_HOME=set:${TEST_HOME}/.local/state
        XDG_RUNTIME_DIR=set:${TEST_HOME}/runtime
        TMPDIR=set:${TEST_HOME}/tmp
        PYTHONDONTWRITEBYTECODE=set:1
        # The end-to-end suites' shared modules, for the Linux and the Windows suites alike.
        PYTHONPATH=set:${PROJECT_SOURCE_DIR}/tests/support/desktop)
endfunction()
