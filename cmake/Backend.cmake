# The two libraries of a backend, with the same target names on every backend:
# platform_controls from the CONTROLS files, over the runtime and the toolkit's LIBRARIES, and
# platform_application from the APPLICATION files, over the controls; each folder of files
# is its library's include directory.
function(add_backend)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "CONTROLS;APPLICATION;LIBRARIES")
    add_library(platform_controls STATIC ${arg_CONTROLS})
    target_include_directories(platform_controls PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/controls)
    target_link_libraries(platform_controls PUBLIC runtime ${arg_LIBRARIES})
    add_library(platform_application STATIC ${arg_APPLICATION})
    target_include_directories(platform_application PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/application)
    target_link_libraries(platform_application PUBLIC platform_controls)
endfunction()
