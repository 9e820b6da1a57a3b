/*
 * Wraps a single-line edit control whose window holds the text and the enabled state, so each
 * getter asks the window itself.
 */
#include "TEdit.h"

#include "TForm.h"
#include "WinString.h"

TEdit::TEdit(TForm& form, const ControlDesign& design)
    : TControl(
        form.Handle(), form.Font(), design, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)
{
    // Zero lifts the control's default typing limit to the largest it supports.
    SendMessageW(Handle(), EM_LIMITTEXT, 0, 0);
}

String TEdit::GetText() const { return WindowText(Handle()); }

void TEdit::SetText(const String& text) { SetWindowTextW(Handle(), WideOf(text)); }

bool TEdit::GetEnabled() const { return IsWindowEnabled(Handle()); }

void TEdit::SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }
