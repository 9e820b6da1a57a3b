# Compiles a Qt Designer window definition into target as the text form the runtime reads:
# a C++ source that defines the std::string_view variable; and a header of the names it gives,
# NAME.ui's NAMENames.h on target's include path, through which the form's class registers its
# fields and handlers, so that the compiler holds them against the definition. Both are made in
# a folder of target's own, so that two targets may compile the same definition.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(UI_TO_FORM ${CMAKE_CURRENT_LIST_DIR}/ui_to_form.py)

function(add_form_definition target ui variable)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_definition)
    set(source ${folder}/${variable}.cpp)
    get_filename_component(form ${ui} NAME_WE)
    set(names ${folder}/${form}Names.h)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${source} ${names}
        COMMAND Python3::Interpreter ${UI_TO_FORM} ${ui} ${source} ${variable} ${names}
        DEPENDS ${ui} ${UI_TO_FORM})
    target_sources(${target} PRIVATE ${source} ${names})
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
