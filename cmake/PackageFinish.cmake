# Run by cpack once it has packed: each archive rewritten where CPack leaves it to the machine
# (reproducible_package.py; the Windows installer is made so, PackageInstaller.cmake), then each
# package's SHA-256 sum printed, to compare a rebuild with a published package.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.msi$")
        execute_process(COMMAND "${CPACK_AUSLOSUNG_PYTHON}"
            "${CPACK_AUSLOSUNG_SOURCE_DIR}/cmake/reproducible_package.py" "${package}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(SHA256 "${package}" sum)
    get_filename_component(name "${package}" NAME)
    message(STATUS "SHA-256 ${sum}  ${name}")
endforeach()
