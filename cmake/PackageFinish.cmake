# Run by cpack once it has packed: each package rewritten where CPack leaves it to the machine
# (reproducible_package.py), then its SHA-256 sum printed, to compare a rebuild with a published
# package.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND "${CPACK_AUSLOSUNG_PYTHON}"
        "${CPACK_AUSLOSUNG_SOURCE_DIR}/cmake/reproducible_package.py" "${package}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 "${package}" sum)
    get_filename_component(name "${package}" NAME)
    message(STATUS "SHA-256 ${sum}  ${name}")
endforeach()
