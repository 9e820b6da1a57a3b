#include "TControl.h"

#include "Exceptions.h"
#include "WinString.h"

namespace {

// Identifiers from 100 on, clear of IDOK and IDCANCEL, which the dialog manager sends the form
// for Enter and Escape.
int nextControlId = 100;

} // namespace

TControl::TControl(HWND form, HFONT font, const ControlDesign& design, const wchar_t* windowClass,
    DWORD style, DWORD extendedStyle)
{
    const Bounds& place = design.bounds;
    handle_ = CreateWindowExW(extendedStyle, windowClass, WideOf(design.caption),
        WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.width, place.height, form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)), GetModuleHandleW(nullptr),
        nullptr);
    if (!handle_)
        throw EReadError(design.name + u": das Steuerelement kann nicht erzeugt werden");
    if (font)
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TControl::Notify(WORD /*code*/) { }
