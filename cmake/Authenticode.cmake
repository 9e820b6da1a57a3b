# Included by the packaging scripts: authenticode_sign(FILE) signs an exe or an installer in
# place with osslsigncode, by the certificate CPACK_AUSLOSUNG_SIGNING_CERTIFICATE names, if any
# (WindowsPackage.cmake). The signature is dated SOURCE_DATE_EPOCH, so that a signed package is
# the same bytes from every build too.
function(authenticode_sign file)
    if(NOT CPACK_AUSLOSUNG_SIGNING_CERTIFICATE)
        return()
    endif()
    if(CPACK_AUSLOSUNG_SIGNING_KEY)
        set(certificate -certs "${CPACK_AUSLOSUNG_SIGNING_CERTIFICATE}" -key "${CPACK_AUSLOSUNG_SIGNING_KEY}")
    else()
        set(certificate -pkcs12 "${CPACK_AUSLOSUNG_SIGNING_CERTIFICATE}")
    endif()
    if(CPACK_AUSLOSUNG_SIGNING_PASSWORD_FILE)
        list(APPEND certificate -readpass "${CPACK_AUSLOSUNG_SIGNING_PASSWORD_FILE}")
    endif()
    execute_process(COMMAND osslsigncode sign ${certificate} -h sha256 -n Auslosung
            -time "$ENV{SOURCE_DATE_EPOCH}" -in "${file}" -out "${file}.signed"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${file}.signed" "${file}")
endfunction()
