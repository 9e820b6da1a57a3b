/*
 * Converts UTF-16 to UTF-8 first and then escapes byte by byte, which works because the bytes of
 * multi-byte characters are 0x80 or above and match no escape.
 */
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

// A wide text as a JSON string, in UTF-8, for the probes' documents.
inline std::string json(std::wstring_view text)
{
    std::string bytes;
    // WideCharToMultiByte fails for a length of 0, so empty text skips it and yields just the two
    // quotes.
    if (!text.empty()) {
        const int length = static_cast<int>(text.size());
        const int size
            = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
        bytes.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    }
    std::string out = "\"";
    for (const char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
