#include "TControl.h"

#include "Exceptions.h"
#include "Scaled.h"

namespace {

// Identifiers from 100 on, clear of IDOK and IDCANCEL, which the dialog manager sends the form
// for Enter and Escape.
int nextControlId = 100;

} // namespace

TControl::TControl(const FormWindow& form, const ObjectDefinition& definition,
    const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
    : formName_(form.name)
    , name_(definition.name)
    , tabOrder_(definition.Has(u"TabOrder") ? definition.Integer(u"TabOrder") : -1)
{
    handle_ = CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style,
        definition.Integer(u"Left"), definition.Integer(u"Top"), definition.Integer(u"Width"),
        definition.Integer(u"Height"), form.handle,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)), GetModuleHandleW(nullptr),
        nullptr);
    if (!handle_)
        throw EReadError(name_ + u": das Steuerelement kann nicht erzeugt werden");
}

RECT TControl::Geometry() const
{
    RECT rect {};
    GetWindowRect(handle_, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void TControl::ChangeScale(int numerator, int denominator)
{
    const RECT rect = Geometry();
    SetWindowPos(handle_, nullptr, Scaled(rect.left, numerator, denominator),
        Scaled(rect.top, numerator, denominator),
        Scaled(rect.right - rect.left, numerator, denominator),
        Scaled(rect.bottom - rect.top, numerator, denominator), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::Loaded(const PublishedMethods& /*methods*/) { }

void TControl::Notify(WORD /*code*/) { }
