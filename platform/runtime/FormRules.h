#pragma once

#include "String.h"

#include <algorithm>
#include <map>
#include <vector>

// The rules every backend's form follows while it is loaded from its definition.

// The system colours a window definition may name for the window and its text.
enum class SystemColour { BtnFace, WindowText };

// EReadError for any other name.
SystemColour SystemColourNamed(const String& name);

// The designed font's character height in pixels on a screen of screenPixelsPerInch: its size
// in points at the definition's own pixels per inch, then scaled to the screen.
int FontPixelHeight(int points, int designPixelsPerInch, int screenPixelsPerInch);

[[noreturn]] void ThrowMissingMethod(const String& where, const String& method);

// The form's method that an event is bound to by name; where names the form, the control and
// the event ("Form1.Button1.OnClick") for the EReadError if the form has none of that name.
template <typename Event>
const Event& BoundMethod(
    const std::map<String, Event>& methods, const String& method, const String& where)
{
    const auto found = methods.find(method);
    if (found == methods.end())
        ThrowMissingMethod(where, method);
    return found->second;
}

// Positions and sizes were designed for a font whose text height is designTextHeight; a font
// of another height scales them by textHeight / designTextHeight.
template <typename Scale> void ScaleToTextHeight(int textHeight, int designTextHeight, Scale scale)
{
    if (textHeight != designTextHeight)
        scale(textHeight, designTextHeight);
}

// The controls that take the focus, in their tab order; a control's TabOrder() is -1 if it
// takes none.
template <typename Control> std::vector<Control*> InTabOrder(const std::vector<Control*>& controls)
{
    std::vector<Control*> tabbed;
    for (Control* control : controls)
        if (control->TabOrder() >= 0)
            tabbed.push_back(control);
    std::stable_sort(tabbed.begin(), tabbed.end(),
        [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    return tabbed;
}
