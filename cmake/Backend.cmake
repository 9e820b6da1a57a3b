# The two libraries of a backend, with the same target names on every backend:
# platform_controls over the runtime and the toolkit's LIBRARIES, from controls/ with the
# contract's classes (platform/CONTRACT.md) and the backend's own CONTROLS besides, and
# platform_application over the controls, from application/ with TApplication and APPLICATION.
function(add_backend)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "CONTROLS;APPLICATION;LIBRARIES")
    set(controls ${arg_CONTROLS})
    foreach(class TButton TControl TEdit TForm TLabel TListBox TStrings)
        foreach(file ${class}.h ${class}.cpp)
            if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/controls/${file})
                list(APPEND controls ${file})
            endif()
        endforeach()
    endforeach()
    set(application ${arg_APPLICATION} TApplication.cpp TApplication.h)
    list(TRANSFORM controls PREPEND controls/)
    list(TRANSFORM application PREPEND application/)
    add_library(platform_controls STATIC ${controls})
    target_include_directories(platform_controls PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/controls)
    target_link_libraries(platform_controls PUBLIC runtime ${arg_LIBRARIES})
    add_library(platform_application STATIC ${application})
    target_include_directories(platform_application PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/application)
    target_link_libraries(platform_application PUBLIC platform_controls)
endfunction()
