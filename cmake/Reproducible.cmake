# The same bytes from the same commit, whatever folder, time, time zone, locale or umask it is
# built in. What the compiler writes (debug information, __FILE__) names neither the source nor
# the build folder, so the Linux binary's build ID, a hash over all of it, does not either; the
# build folder's map comes last, so that it wins where the build lies inside the source.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# The packages: every member dated by SOURCE_DATE_EPOCH, the last commit's date unless it is set
# (PackageDate.cmake, which cpack reads first), and the exe's time stamp too (strip, which CPack
# runs, writes SOURCE_DATE_EPOCH there in place of the link's time); the staged folders of one
# mode whatever the umask (PackageStage.cmake); what CPack leaves to the machine put right once
# it has packed (PackageFinish.cmake).
set(CPACK_AUSLOSUNG_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_AUSLOSUNG_PYTHON ${Python3_EXECUTABLE})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageDate.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageStage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFinish.cmake)
