#include "TLabel.h"

#include "WinString.h"

TLabel::TLabel(const FormWindow& form, const ObjectDefinition& definition)
    : TControl(form, definition, L"STATIC", SS_LEFT | SS_NOPREFIX)
{
    // A caption not stored is empty.
    if (definition.Has(u"Caption"))
        SetWindowTextW(Handle(), WideOf(definition.Value(u"Caption")));
}

String TLabel::GetCaption() const { return WindowText(Handle()); }

void TLabel::SetCaption(const String& caption)
{
    SetWindowTextW(Handle(), WideOf(caption));
    autoSize();
}

void TLabel::Loaded(const PublishedMethods& /*methods*/) { autoSize(); }

void TLabel::autoSize()
{
    const String caption = GetCaption();
    HDC context = GetDC(Handle());
    const HGDIOBJ previous = SelectObject(
        context, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SIZE extent {};
    GetTextExtentPoint32W(context, WideOf(caption), static_cast<int>(caption.size()), &extent);
    TEXTMETRICW metrics {};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(Handle(), context);
    SetWindowPos(Handle(), nullptr, 0, 0, extent.cx, metrics.tmHeight,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(GetParent(Handle()), nullptr, TRUE);
}
