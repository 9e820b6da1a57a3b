# The Windows packages: the ZIP, and beside it the installer, made with wixl from the files
# staged for the ZIP once it is packed (PackageInstaller.cmake, before PackageFinish.cmake, which
# prints the sums). Both carry the exe signed when a certificate is given (Authenticode.cmake),
# and the installer is signed itself as well.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Auslosung-${PROJECT_VERSION}-win32)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageInstaller.cmake ${CPACK_POST_BUILD_SCRIPTS})
set(CPACK_AUSLOSUNG_INSTALLER_SOURCE ${PROJECT_SOURCE_DIR}/resources/Auslosung.wxs)
set(CPACK_AUSLOSUNG_ICON ${PROJECT_BINARY_DIR}/resources/MAINICON.ico)

# A publisher's code-signing certificate: a PKCS#12 file, or a PEM certificate with its key in
# AUSLOSUNG_SIGNING_KEY; the password, if there is one, in a file of the publisher's, never on
# a command line or in the cache.
set(AUSLOSUNG_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "Code-signing certificate for the exe and the installer: PKCS#12, or PEM with AUSLOSUNG_SIGNING_KEY")
set(AUSLOSUNG_SIGNING_KEY "" CACHE FILEPATH "The private key of a PEM signing certificate")
set(AUSLOSUNG_SIGNING_PASSWORD_FILE "" CACHE FILEPATH
    "A file whose first line is the password of the signing key or PKCS#12 file")
# Only when given, so that cpack -D can give them to a build configured without.
foreach(setting CERTIFICATE KEY PASSWORD_FILE)
    if(AUSLOSUNG_SIGNING_${setting})
        set(CPACK_AUSLOSUNG_SIGNING_${setting} "${AUSLOSUNG_SIGNING_${setting}}")
    endif()
endforeach()
