# Writes the AppStream metainfo file from its template, naming the home page given, or with no
# home page element at all where there is none: an unpublished build has no home page to name.
# Usage: cmake -DTEMPLATE=FILE -DOUTPUT=FILE [-DHOMEPAGE=URL] -P AppStreamMetainfo.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${TEMPLATE}" text)
set(element "\n  <!-- Left out where the build names no home page. -->\n  <url type=\"homepage\">@HOMEPAGE@</url>")
string(FIND "${text}" "${element}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no home page element")
endif()
if(HOMEPAGE)
    string(REPLACE "&" "&amp;" url "${HOMEPAGE}")
    string(REPLACE "${element}" "\n  <url type=\"homepage\">${url}</url>" text "${text}")
else()
    string(REPLACE "${element}" "" text "${text}")
endif()
file(WRITE "${OUTPUT}" "${text}")
