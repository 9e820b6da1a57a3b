# The Debian package: what lintian asks of it beyond the files the build installs.
# Without a publisher the package says that it was built locally; .invalid is the domain that
# no mail reaches.
if(AUSLOSUNG_PACKAGE_MAINTAINER)
    set(maintainer "${AUSLOSUNG_PACKAGE_MAINTAINER}")
else()
    set(maintainer "Unpublished local build <nobody@local-build.invalid>")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
if(AUSLOSUNG_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${AUSLOSUNG_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws the winners of a prize draw")
set(CPACK_PACKAGE_DESCRIPTION "A small program for drawing the winners of a prize draw on stage.
The operator enters the number of valid participants, and each click draws a
participant number between 1 and that number; every number is equally likely.
A round has eleven draws, counted down from 11 to 1. The program's window and
its messages are in German.")
# Qt's Wayland plugin: without it a Wayland session without XWayland cannot show the window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Its changelog, made from NEWS.md, and the manual page, compressed as Debian's policy asks,
# without a time stamp.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT changelog
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/news_to_changelog.py
        ${PROJECT_SOURCE_DIR}/NEWS.md changelog auslosung ${PROJECT_VERSION} ${maintainer}
    DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md ${CMAKE_CURRENT_LIST_DIR}/news_to_changelog.py VERBATIM)
# The manual page in English, and in German for a German locale.
configure_file(resources/Auslosung.1 man/man1/Auslosung.1 @ONLY)
configure_file(resources/Auslosung.de.1 man/de/man1/Auslosung.1 @ONLY)
set(documents changelog man/man1/Auslosung.1 man/de/man1/Auslosung.1)
foreach(document ${documents})
    add_custom_command(OUTPUT ${document}.gz
        COMMAND gzip -9nfk ${document}
        DEPENDS ${CMAKE_BINARY_DIR}/${document})
endforeach()
list(TRANSFORM documents APPEND .gz)
add_custom_target(package_documents ALL DEPENDS ${documents})
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/auslosung)
install(FILES ${CMAKE_BINARY_DIR}/man/man1/Auslosung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/man/de/man1/Auslosung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
