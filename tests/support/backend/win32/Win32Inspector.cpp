/*
 * Asks the window system about the form and its controls through their handles; only a label's
 * caption comes from the object itself. Fonts are those the controls return for WM_GETFONT, and
 * colours are what the form answers to WM_CTLCOLORSTATIC. The form's font is read from its first
 * child, so the form needs at least one control. Tab order comes from the dialog manager without a
 * key press.
 */
#include "Inspector.h"

#include "FontContext.h"
#include "WinString.h"

#include <algorithm>

namespace {

Bounds boundsOf(const RECT& rect)
{
    // Right and bottom lie just outside the rectangle, so 10 to 110 is a width of 100.
    return { rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top };
}

// The window's first control, whose font every control of the form has.
HWND firstControl(const TForm& form) { return GetWindow(form.Handle(), GW_CHILD); }

TEXTMETRICW metricsOf(HWND control)
{
    return FontContext(control, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))
        .Metrics();
}

String nameOf(COLORREF colour)
{
    if (colour == GetSysColor(COLOR_BTNFACE))
        return u"clBtnFace";
    if (colour == GetSysColor(COLOR_WINDOWTEXT))
        return u"clWindowText";
    return {};
}

// The colours the form gives its first label to draw with: its background's and its text's.
std::pair<COLORREF, COLORREF> labelColoursOf(const TForm& form)
{
    // A context in memory takes the colours without anything being drawn on the screen.
    HDC context = CreateCompatibleDC(nullptr);
    // The answer is the background's brush, while the text colour is set in the context.
    // GetTextColor must therefore come after this message and before DeleteDC. The brush remains
    // the form's and is not deleted here.
    const LRESULT brush = SendMessageW(form.Handle(), WM_CTLCOLORSTATIC,
        reinterpret_cast<WPARAM>(context),
        reinterpret_cast<LPARAM>(FindWindowExW(form.Handle(), nullptr, L"STATIC", nullptr)));
    LOGBRUSH fill {};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill);
    const COLORREF text = GetTextColor(context);
    DeleteDC(context);
    return { fill.lbColor, text };
}

} // namespace

Bounds PlaceOf(const TControl& control)
{
    RECT rect {};
    GetWindowRect(control.Handle(), &rect);
    // GetWindowRect gives screen coordinates. The rectangle is mapped as two points: with the
    // parent's client area at 100, 50, a control at 110, 70 is placed at 10, 20.
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&rect), 2);
    return boundsOf(rect);
}

Bounds OuterPlaceOf(const TForm& form)
{
    RECT rect {};
    GetWindowRect(form.Handle(), &rect);
    return boundsOf(rect);
}

Bounds ClientAreaOf(const TForm& form)
{
    RECT rect {};
    GetClientRect(form.Handle(), &rect);
    return boundsOf(rect);
}

int ControlCountOf(const TForm& form)
{
    int count = 0;
    // Follows siblings only, so windows inside a control do not count.
    for (HWND child = firstControl(form); child; child = GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

String CaptionOf(const TForm& form) { return WindowText(form.Handle()); }

String ColourOf(const TForm& form) { return nameOf(labelColoursOf(form).first); }

String TextColourOf(const TForm& form) { return nameOf(labelColoursOf(form).second); }

String FontFamilyOf(const TForm& form)
{
    LOGFONTW font {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(firstControl(form), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    return reinterpret_cast<const char16_t*>(font.lfFaceName);
}

int CharacterHeightOf(const TForm& form)
{
    const TEXTMETRICW metrics = metricsOf(firstControl(form));
    // A height of 16 with an internal leading of 3 gives characters of 13.
    return metrics.tmHeight - metrics.tmInternalLeading;
}

int TextHeightOf(const TForm& form) { return metricsOf(firstControl(form)).tmHeight; }

std::optional<Bounds> CaptionExtentOf(const TLabel& label)
{
    const FontContext measuring(label.Handle(),
        reinterpret_cast<HFONT>(SendMessageW(label.Handle(), WM_GETFONT, 0, 0)));
    // The height is the font's, not the text's, so an empty caption is still one line high.
    return Bounds { 0, 0, static_cast<int>(measuring.Extent(label.Caption.get()).cx),
        static_cast<int>(measuring.Metrics().tmHeight) };
}

int LineSpacingOf(const TListBox& list)
{
    RECT first {};
    RECT second {};
    SendMessageW(list.Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageW(list.Handle(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // Both rectangles are in the list's client area, so scrolling cancels out.
    return second.top - first.top;
}

String ShownText(const TEdit& edit) { return WindowText(edit.Handle()); }

bool ShownEnabled(const TEdit& edit) { return IsWindowEnabled(edit.Handle()); }

// The dialog manager's order for Tab, in the shown window.
std::vector<const TControl*> TabCycleFrom(TForm& form, const std::vector<TControl*>& controls)
{
    // GetNextDlgTabItem passes over invisible controls, so the window must be shown first; it need
    // not be active, as no key is sent.
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    std::vector<const TControl*> cycle { controls.front() };
    // A sole tab stop is its own successor and gives a cycle of one. The size limit ends a walk
    // that never returns to the start, after one entry more than there are controls.
    for (HWND next = GetNextDlgTabItem(form.Handle(), controls.front()->Handle(), FALSE);
         next != controls.front()->Handle() && cycle.size() <= controls.size();
         next = GetNextDlgTabItem(form.Handle(), next, FALSE)) {
        const auto control = std::find_if(controls.begin(), controls.end(),
            [next](const TControl* control) { return control->Handle() == next; });
        // A tab stop outside the given controls is kept as null, so it shows up in the cycle.
        cycle.push_back(control == controls.end() ? nullptr : *control);
    }
    return cycle;
}
