/*
 * Answers from the values that the form and controls in memory hold themselves, with no window
 * system to ask. The outer place and the client area therefore have one size, and a label has no
 * extent to measure. Colours turn back into definition names through nameOf.
 */
#include "Inspector.h"

#include <algorithm>

Bounds PlaceOf(const TControl& control) { return control.Geometry(); }

Bounds OuterPlaceOf(const TForm& form) { return form.Geometry(); }

// A window in memory has no frame.
Bounds ClientAreaOf(const TForm& form)
{
    return { 0, 0, form.Geometry().width, form.Geometry().height };
}

int ControlCountOf(const TForm& form) { return form.ControlCount(); }

String CaptionOf(const TForm& form) { return form.Caption(); }

namespace {

String nameOf(SystemColour colour)
{
    // Any colour but BtnFace comes out as clWindowText, never as an empty name.
    return colour == SystemColour::BtnFace ? u"clBtnFace" : u"clWindowText";
}

} // namespace

String ColourOf(const TForm& form) { return nameOf(form.Colour()); }

String TextColourOf(const TForm& form) { return nameOf(form.FontColour()); }

String FontFamilyOf(const TForm& form) { return form.FontName(); }

int CharacterHeightOf(const TForm& form) { return form.FontHeight(); }

int TextHeightOf(const TForm& form) { return form.TextHeight(); }

std::optional<Bounds> CaptionExtentOf(const TLabel& /*label*/) { return std::nullopt; }

int LineSpacingOf(const TListBox& list) { return list.ItemHeight(); }

String ShownText(const TEdit& edit) { return edit.Text; }

bool ShownEnabled(const TEdit& edit) { return edit.Enabled; }

// The tab stops in the order the form holds them.
std::vector<const TControl*> TabCycleFrom(TForm& form, const std::vector<TControl*>& controls)
{
    // A copy, since the rotation below must leave the form's own order alone.
    std::vector<const TControl*> cycle(form.TabStops().begin(), form.TabStops().end());
    const auto start = std::find(cycle.begin(), cycle.end(), controls.front());
    // A first control that is no tab stop gives an empty cycle.
    if (start == cycle.end())
        return {};
    // Stops A, B, C asked for from B become B, C, A.
    std::rotate(cycle.begin(), start, cycle.end());
    return cycle;
}
