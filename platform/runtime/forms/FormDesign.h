#pragma once

#include "Exceptions.h"
#include "FormDefinition.h"
#include "String.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

// A window definition's design values and the rules every backend's form follows while it is
// loaded from them.

// A place and size in a form's client coordinates.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Bounds&) const = default;
};

// value * numerator / denominator, rounded to the nearest integer: a designed position or size
// for another text height or screen resolution.
int Scaled(int value, int numerator, int denominator);

// Each of the place's and the size's values scaled.
Bounds Scaled(const Bounds& bounds, int numerator, int denominator);

// The system colours a window definition may name for the window and its text.
enum class SystemColour { BtnFace, WindowText };

// EReadError for any other name.
SystemColour SystemColourNamed(const String& name);

// One control's design values, read once from its object in the window definition.
struct ControlDesign {
    String name;
    String className;
    Bounds bounds;
    // The place in the keyboard's tab order, or -1 for a control that takes no focus.
    int tabOrder = -1;
    // Empty where none is stored.
    String caption;
    // The name of the form's method that a click runs; empty for none.
    String onClick;
    // The control a label names as the one it labels; empty for none.
    String focusControl;
    // A list's line height; the definition must give it for a TListBox.
    int itemHeight = 0;
};

// The designed font: its family and its size in points.
struct FontDesign {
    String name;
    int size = 0;
};

// A window's design values and its controls', in the order the definition gives them.
struct FormDesign {
    String name;
    String className;
    String caption;
    // The window's place and outer size.
    Bounds bounds;
    SystemColour colour = SystemColour::BtnFace;
    SystemColour fontColour = SystemColour::WindowText;
    // None where the definition keeps the toolkit's font.
    std::optional<FontDesign> font;
    int pixelsPerInch = 96;
    int textHeight = 13;
    std::vector<ControlDesign> controls;
};

// The design of a window definition; EReadError naming the object and the property for a
// missing or malformed value.
FormDesign ReadFormDesign(const ObjectDefinition& definition);

// The designed font's character height in pixels on a screen of screenPixelsPerInch: its size
// in points at the definition's own pixels per inch, then scaled to the screen.
int FontPixelHeight(int points, int designPixelsPerInch, int screenPixelsPerInch);

// Positions and sizes were designed for a font of the definition's text height: a font of
// another height scales every control's by textHeight / design.textHeight. Says whether it
// did, for the window to scale with them.
bool ScaleToTextHeight(FormDesign& design, int textHeight);

// The form's method that an event is bound to by name; where names the form, the control and
// the event ("Form1.Button1.OnClick") for the EReadError if the form has none of that name.
template <typename Event>
const Event& BoundMethod(
    const std::map<String, Event>& methods, const String& method, const String& where)
{
    const auto found = methods.find(method);
    if (found == methods.end())
        throw EReadError(where + u": Methode '" + method + u"' nicht gefunden");
    return found->second;
}

// The controls that take the focus, in their tab order; controls[i] is made from designs[i].
template <typename Control>
std::vector<Control*> InTabOrder(
    const std::vector<Control*>& controls, const std::vector<ControlDesign>& designs)
{
    std::vector<std::size_t> tabbed;
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].tabOrder >= 0)
            tabbed.push_back(i);
    std::stable_sort(tabbed.begin(), tabbed.end(), [&designs](std::size_t a, std::size_t b) {
        return designs[a].tabOrder < designs[b].tabOrder;
    });
    std::vector<Control*> ordered;
    for (std::size_t i : tabbed)
        ordered.push_back(controls[i]);
    return ordered;
}
