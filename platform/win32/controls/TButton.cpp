#include "TButton.h"

#include "Dispatch.h"
#include "TForm.h"
#include "WinString.h"

#include <commctrl.h>

namespace {

bool held(int key) { return GetKeyState(key) < 0; }

} // namespace

TButton::TButton(TForm& form, const ControlDesign& design)
    : TControl(form.Handle(), form.Font(), design, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON)
{
    SetWindowSubclass(Handle(), keys, 0, 0);
}

String TButton::GetCaption() const { return WindowText(Handle()); }

void TButton::SetCaption(const String& caption) { SetWindowTextW(Handle(), WideOf(caption)); }

void TButton::Notify(WORD code)
{
    if (code == BN_CLICKED && OnClick)
        Dispatch([this] { OnClick(this); });
}

// The dialog manager would take Enter for the form's default button: the button takes it
// itself, and presses on plain Enter only, once per press rather than per auto-repeat.
LRESULT CALLBACK TButton::keys(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR /*data*/)
{
    switch (message) {
    case WM_GETDLGCODE:
        if (lParam && reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
            return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            const bool repeated = lParam & (1 << 30);
            if (!repeated && !held(VK_SHIFT) && !held(VK_CONTROL) && !held(VK_MENU))
                SendMessageW(window, BM_CLICK, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == u'\r')
            return 0;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, keys, id);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
