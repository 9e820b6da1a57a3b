# Nothing may depend on the user's locale: the test of that name once more under each of three
# locales, named name@locale, with the environment given besides.
function(add_locale_tests name)
    foreach(locale C de_DE.UTF-8 tr_TR.UTF-8)
        set(environment ${ARGN} LANG=${locale} LC_ALL=${locale})
        add_test(NAME ${name}@${locale} COMMAND ${name})
        set_tests_properties(${name}@${locale} PROPERTIES ENVIRONMENT "${environment}")
    endforeach()
endfunction()
