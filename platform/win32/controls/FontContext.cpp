/*
 * Borrows a window's device context for the object's lifetime, so that both measurements use the
 * selected font.
 */
#include "FontContext.h"

FontContext::FontContext(HWND window, HFONT font)
    : window_(window)
    , context_(GetDC(window))
    , previous_(SelectObject(context_, font))
{
}

FontContext::~FontContext()
{
    // The previous font goes back first: a font still selected in a context cannot be deleted.
    SelectObject(context_, previous_);
    ReleaseDC(window_, context_);
}

TEXTMETRICW FontContext::Metrics() const
{
    TEXTMETRICW metrics {};
    GetTextMetricsW(context_, &metrics);
    return metrics;
}

SIZE FontContext::Extent(std::u16string_view text) const
{
    SIZE extent {};
    GetTextExtentPoint32W(context_, reinterpret_cast<const wchar_t*>(text.data()),
        static_cast<int>(text.size()), &extent);
    return extent;
}
