# Writes an XPM image of one character a pixel (INPUT) as a C++ header (OUTPUT) that holds its
# pixels as 32-bit ARGB, row by row, in the array NAME: the program shows them as they are,
# with no image to read at start-up. Colours are #rrggbb or None (transparent).
file(STRINGS ${INPUT} quoted REGEX "^\"")
list(POP_FRONT quoted values)
string(REGEX MATCH "^\"([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)" values "${values}")
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
set(colours ${CMAKE_MATCH_3})
if(NOT CMAKE_MATCH_4 EQUAL 1)
    message(FATAL_ERROR "${INPUT}: only one character a pixel is read")
endif()

foreach(index RANGE 1 ${colours})
    list(POP_FRONT quoted line)
    if(line MATCHES "^\"(.) c #([0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F])\"")
        set(colour_${CMAKE_MATCH_1} "0xff${CMAKE_MATCH_2}")
    elseif(line MATCHES "^\"(.) c None\"")
        set(colour_${CMAKE_MATCH_1} "0x00000000")
    else()
        message(FATAL_ERROR "${INPUT}: colour not read: ${line}")
    endif()
endforeach()

list(LENGTH quoted rows)
if(NOT rows EQUAL height)
    message(FATAL_ERROR "${INPUT}: ${rows} rows, not ${height}")
endif()
math(EXPR last "${width} - 1")
set(pixels "")
foreach(row IN LISTS quoted)
    string(REGEX REPLACE "^\"([^\"]*)\".*" "\\1" row "${row}")
    string(LENGTH "${row}" length)
    if(NOT length EQUAL width)
        message(FATAL_ERROR "${INPUT}: a row of ${length} pixels, not ${width}")
    endif()
    set(line "   ")
    foreach(column RANGE ${last})
        string(SUBSTRING "${row}" ${column} 1 key)
        if(NOT DEFINED colour_${key})
            message(FATAL_ERROR "${INPUT}: pixel of no colour: ${key}")
        endif()
        string(APPEND line " ${colour_${key}},")
    endforeach()
    string(APPEND pixels "${line}\n")
endforeach()

file(WRITE ${OUTPUT} "// Made from ${NAME}'s XPM by cmake/XpmToArgb.cmake.
#pragma once

#include <cstdint>

constexpr int ${NAME}_WIDTH = ${width};
constexpr int ${NAME}_HEIGHT = ${height};
constexpr std::uint32_t ${NAME}_ARGB[] = {
${pixels}};
")
