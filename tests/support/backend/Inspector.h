#pragma once

#include "FormDesign.h"
#include "String.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"

#include <optional>
#include <vector>

// What each backend's test support reads back from a form and its controls, as their user
// sees them.

// A control's place and size in its form's client area.
Bounds PlaceOf(const TControl& control);
// The window's place and size, its frame included; the size of its client area, at 0, 0.
Bounds OuterPlaceOf(const TForm& form);
Bounds ClientAreaOf(const TForm& form);
int ControlCountOf(const TForm& form);

String CaptionOf(const TForm& form);
// The system colours, by the names a definition gives them, that the window is filled with
// and its labels are written in; empty for another colour.
String ColourOf(const TForm& form);
String TextColourOf(const TForm& form);
// The family the window's font asks for, the height of its characters in pixels, and its
// text height: the characters with their internal leading.
String FontFamilyOf(const TForm& form);
int CharacterHeightOf(const TForm& form);
int TextHeightOf(const TForm& form);

// The size the label's caption takes in its font, at 0, 0; none where the backend draws no
// text.
std::optional<Bounds> CaptionExtentOf(const TLabel& label);
// From the top of the list's first line to its second's; the list holds two lines at least.
int LineSpacingOf(const TListBox& list);
String ShownText(const TEdit& edit);
bool ShownEnabled(const TEdit& edit);
// The controls the Tab key moves the focus through, from the first of these on until it comes
// back to it; controls are the form's, which the result is made of.
std::vector<const TControl*> TabCycleFrom(TForm& form, const std::vector<TControl*>& controls);
