/*
 * Builds a top-level window from a form's design, holds its controls and font, and answers its
 * messages. CreateFormWindow must come first, since measuring, scaling and ordering the controls
 * all use its handle. ApplyFont comes before the controls, which take the font as they are
 * created. Afterwards HandleMessage routes notifications to the controls, colours static texts and
 * keeps the keyboard focus on a control across activations.
 */
#include "TForm.h"

#include "Dispatch.h"
#include "Exceptions.h"
#include "FontContext.h"
#include "WinString.h"

#include <algorithm>

namespace {

int colourIndex(SystemColour colour)
{
    return colour == SystemColour::BtnFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT;
}

} // namespace

TForm::~TForm()
{
    // Controls go while their windows still exist, because a control's destructor may use its
    // handle, as TListBox does to remove its subclass. The font goes last, once no window draws
    // with it.
    controls_.clear();
    Destroy();
    if (font_)
        DeleteObject(font_);
}

void TForm::CreateFormWindow(const FormDesign& design)
{
    windowColour_ = colourIndex(design.colour);
    textColour_ = colourIndex(design.fontColour);
    // A class background given as a system colour is its index plus one: COLOR_BTNFACE, 15, is
    // passed as 16.
    if (!Register(WideOf(design.className), LoadCursorW(nullptr, IDC_ARROW),
            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(windowColour_ + 1))))
        throw EReadError(design.className + u": Fensterklasse kann nicht registriert werden");
    const Bounds& place = design.bounds;
    Create(WideOf(design.className), WideOf(design.caption), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        place.left, place.top, place.width, place.height, owner_);
    if (!handle_)
        throw EReadError(design.name + u": das Fenster kann nicht erzeugt werden");
}

int TForm::ScreenPixelsPerInch() const
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

// A negative height asks for that character height, internal leading excluded.
void TForm::ApplyFont(const String& name, int pixelHeight)
{
    font_ = CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        WideOf(name));
}

int TForm::TextHeight() const { return FontContext(handle_, font_).Metrics().tmHeight; }

// The client area scales with the controls, so that nothing is cut off.
void TForm::ScaleBy(int numerator, int denominator)
{
    RECT window {};
    RECT client {};
    GetWindowRect(handle_, &window);
    GetClientRect(handle_, &client);
    // The client rectangle starts at 0,0, so right and bottom are its size. The frame does not
    // scale: a window 416 wide with a client width of 400 has 16 of frame, and at 3/2 becomes 600
    // + 16 = 616.
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    SetWindowPos(handle_, nullptr, 0, 0, Scaled(client.right, numerator, denominator) + frameWidth,
        Scaled(client.bottom, numerator, denominator) + frameHeight,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager tabs through the controls in their z-order. A new child window goes to
// the bottom of it, so controls created in tab order after all others already are in it; each
// move would cost a round trip to the window server at start.
void TForm::Loaded(const std::vector<TControl*>& inTabOrder)
{
    if (createdInTabOrder(inTabOrder))
        return;
    // Each control goes below the one before, so the z-order ends up as the list.
    for (const TControl* control : inTabOrder)
        SetWindowPos(
            control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool TForm::createdInTabOrder(const std::vector<TControl*>& inTabOrder) const
{
    // Compares the list with the controls created last: after label, edit, button, the tab order
    // edit, button matches. The size test keeps the start of that range inside the vector.
    return inTabOrder.size() <= controls_.size()
        && std::equal(inTabOrder.begin(), inTabOrder.end(),
            controls_.end() - static_cast<std::ptrdiff_t>(inTabOrder.size()),
            [](const TControl* tabbed, const std::unique_ptr<TControl>& created) {
                return tabbed == created.get();
            });
}

// No active control is stored: the first control in tab order that can take the focus.
void TForm::focusFirstControl()
{
    if (lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    if (HWND first = GetNextDlgTabItem(handle_, nullptr, FALSE))
        SetFocus(first);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A command with no control's handle, such as the dialog manager's IDCANCEL for Escape,
        // matches none and is dropped.
        for (const auto& control : controls_)
            if (control->Handle() == reinterpret_cast<HWND>(lParam))
                control->Notify(HIWORD(wParam));
        return 0;
    // Disabled edit boxes send this too, hence the grey text. The system owns the brush returned,
    // so it must not be deleted.
    case WM_CTLCOLORSTATIC: {
        HDC context = reinterpret_cast<HDC>(wParam);
        SetBkColor(context, GetSysColor(windowColour_));
        SetTextColor(context,
            GetSysColor(
                IsWindowEnabled(reinterpret_cast<HWND>(lParam)) ? textColour_ : COLOR_GRAYTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(windowColour_));
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(handle_, focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            // A nonzero high word means the window is minimised, and then no control takes the
            // focus.
            focusFirstControl();
        }
        return 0;
    case WM_SETFOCUS:
        focusFirstControl();
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits itself, so 0xF022 still counts as SC_MINIMIZE, 0xF020.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && owner_) {
            ShowWindow(owner_, SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        // Not reached from the destructor, where Destroy detaches the object from its window
        // first.
        if (OnDestroy)
            Dispatch([this] { OnDestroy(this); });
        return 0;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
