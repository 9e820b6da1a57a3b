# Writes a text file as Windows' Notepad reads it in every version: CR LF line ends, and UTF-8
# marked by a byte-order mark (without one, older Notepads take it for the ANSI code page).
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P WindowsText.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}" "${byte_order_mark}${text}")
