#pragma once

#include <windows.h>

#include <string_view>

// A window's device context with a font selected, for measuring text in that font; released
// when it goes.
class FontContext {
public:
    FontContext(HWND window, HFONT font);
    ~FontContext();
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;

    // tmHeight is the text height the design metrics count: characters with internal leading.
    TEXTMETRICW Metrics() const;
    SIZE Extent(std::u16string_view text) const;

private:
    HWND window_;
    HDC context_;
    HGDIOBJ previous_;
};
