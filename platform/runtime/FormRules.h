#pragma once

#include "String.h"

#include <map>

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
