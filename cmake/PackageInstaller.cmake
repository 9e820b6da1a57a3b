# Run by cpack once it has packed the ZIP: the installer made beside it from the same staged
# files (windows_installer.py, with Debian's Python, which has msitools' library), then signed.
# It joins the packages whose sums PackageFinish.cmake, the next script, prints.
include(${CMAKE_CURRENT_LIST_DIR}/Authenticode.cmake)
set(installer "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_installer.py" "${CPACK_AUSLOSUNG_INSTALLER_SOURCE}"
        "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_AUSLOSUNG_ICON}" "${CPACK_PACKAGE_VERSION}"
        "${CPACK_PACKAGE_VENDOR}" "${installer}"
    COMMAND_ERROR_IS_FATAL ANY)
authenticode_sign("${installer}")
list(APPEND CPACK_PACKAGE_FILES "${installer}")
