# The hardening flags Debian builds its packages with, where dpkg-buildflags is at hand.
# Optimisation and debug information stay the build type's; _FORTIFY_SOURCE needs optimisation.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # Binding at start-up too, which Debian's defaults leave out and lintian asks for.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
                ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
        set(debian_${kind} ${flags})
    endforeach()
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${debian_CPPFLAGS}>" ${debian_CXXFLAGS})
    add_link_options(${debian_LDFLAGS})
endif()
