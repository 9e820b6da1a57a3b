# Compiles a Qt Designer window definition into target as the text form the runtime reads:
# a C++ source that defines the std::string_view variable.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(UI_TO_FORM ${CMAKE_CURRENT_LIST_DIR}/ui_to_form.py)

function(add_form_definition target ui variable)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${variable}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Python3::Interpreter ${UI_TO_FORM} ${ui} ${source} ${variable}
        DEPENDS ${ui} ${UI_TO_FORM})
    target_sources(${target} PRIVATE ${source})
endfunction()
