#pragma once

#include <string>
#include <string_view>

// The one text type of the program: UTF-16, as Qt and the Windows wide API hold text, so each
// backend hands it to its controls without loss.
using String = std::u16string;

// For byte-oriented interfaces (std::exception::what, standard error). A lone surrogate
// becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Invalid sequences become U+FFFD.
String FromUtf8(std::string_view text);
