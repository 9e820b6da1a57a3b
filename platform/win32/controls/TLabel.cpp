/*
 * Shows a caption in a static control that is fitted to its text on creation and after each
 * change.
 */
#include "TLabel.h"

#include "FontContext.h"
#include "TForm.h"
#include "WinString.h"

// A caption shows as it is: no character of it is a mnemonic.
TLabel::TLabel(TForm& form, const ControlDesign& design)
    : TControl(form.Handle(), form.Font(), design, L"STATIC", SS_LEFT | SS_NOPREFIX)
{
    autoSize();
}

String TLabel::GetCaption() const { return WindowText(Handle()); }

void TLabel::SetCaption(const String& caption)
{
    SetWindowTextW(Handle(), WideOf(caption));
    // Measures the text read back from the window, so the new caption must be set first.
    autoSize();
}

void TLabel::autoSize()
{
    const FontContext measuring(
        Handle(), reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    // The height comes from the font, not the caption.
    SetWindowPos(Handle(), nullptr, 0, 0, measuring.Extent(GetCaption()).cx,
        measuring.Metrics().tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(GetParent(Handle()), nullptr, TRUE);
}
