#include "TLabel.h"

#include "FontContext.h"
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
    const FontContext measuring(
        Handle(), reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SetWindowPos(Handle(), nullptr, 0, 0, measuring.Extent(GetCaption()).cx,
        measuring.Metrics().tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(GetParent(Handle()), nullptr, TRUE);
}
