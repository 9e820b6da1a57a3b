# Run by cpack between installing into its staging folder and packing it: the folders made on the
# way get one mode, which the umask would otherwise decide; a Windows program is signed, if a
# certificate is given, as it goes into the package.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
file(CHMOD ${staged} DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(${CMAKE_CURRENT_LIST_DIR}/Authenticode.cmake)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
foreach(program IN LISTS programs)
    authenticode_sign("${program}")
endforeach()
