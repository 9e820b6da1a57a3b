# The Debian package: what lintian asks of it beyond the files the build installs.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AUSLOSUNG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "Ein kleines Programm für die Auslosung eines Gewinnspiels auf der
Bühne. Man gibt die Zahl der gültigen Teilnehmer ein und zieht mit jedem Klick
eine Teilnehmernummer zwischen 1 und dieser Zahl; jede Nummer ist gleich
wahrscheinlich. Ein Durchgang hat elf Ziehungen, von 11 bis 1 gezählt.")
# Qt's Wayland plugin: without it a Wayland session without XWayland cannot show the window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Its changelog, made from NEWS.md, and the manual page, compressed as Debian's policy asks,
# without a time stamp.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT changelog
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/news_to_changelog.py
        ${PROJECT_SOURCE_DIR}/NEWS.md changelog auslosung ${PROJECT_VERSION} ${AUSLOSUNG_PACKAGE_MAINTAINER}
    DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md ${CMAKE_CURRENT_LIST_DIR}/news_to_changelog.py VERBATIM)
configure_file(resources/Auslosung.1 Auslosung.1 @ONLY)
foreach(document changelog Auslosung.1)
    add_custom_command(OUTPUT ${document}.gz
        COMMAND gzip -9nfk ${document}
        DEPENDS ${CMAKE_BINARY_DIR}/${document})
endforeach()
add_custom_target(package_documents ALL DEPENDS changelog.gz Auslosung.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/auslosung)
install(FILES ${CMAKE_BINARY_DIR}/Auslosung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
