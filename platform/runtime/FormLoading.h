/*
 * Builds a form from its definition in a fixed order: window, font, scaling, controls with their
 * fields, events, and last the tab order. Controls and fields must match one to one by name, and a
 * mismatch throws EReadError, so a load that returns has filled every published field. The vectors
 * controls and clicks run parallel to design.controls, and later steps rely on equal indexes.
 */
#pragma once

#include "ControlClasses.h"
#include "Exceptions.h"
#include "FormDesign.h"
#include "FormLoader.h"
#include "FormRules.h"

#include <algorithm>
#include <vector>

// The loading sequence for a definition, on every backend. A backend's TForm.cpp includes this
// with its control classes and instantiates DefinitionForm for its TForm.
template <typename Derived, typename Control, typename Event>
void DefinitionForm<Derived, Control, Event>::Load(const ObjectDefinition& definition,
    const PublishedFields& fields, const PublishedMethods& methods)
{
    Derived& form = static_cast<Derived&>(*this);
    FormDesign design = ReadFormDesign(definition);
    form.CreateFormWindow(design);
    // A definition without a font keeps the toolkit's.
    if (design.font)
        form.ApplyFont(design.font->name,
            FontPixelHeight(design.font->size, design.pixelsPerInch, form.ScreenPixelsPerInch()));
    // Measured only after ApplyFont, since the scale depends on the font the form really uses.
    const int textHeight = form.TextHeight();
    // The window follows the ratio of measured to designed text height: at 16 for a designed 13, a
    // width of 130 becomes 160.
    if (ScaleToTextHeight(design, textHeight))
        form.ScaleBy(textHeight, design.textHeight);
    std::vector<Control*> controls;
    std::vector<Event*> clicks;
    for (const ControlDesign& child : design.controls) {
        MadeControl<Control, Event> made = CreateControlOf<Control, Event>(form, child);
        // The plain pointer is taken first, because made.control is empty once it has been moved
        // into Adopt.
        controls.push_back(made.control.get());
        clicks.push_back(made.onClick);
        // Adopted before the checks below, so that the form already owns the control if one of
        // them throws.
        form.Adopt(std::move(made.control));
        const auto field = fields.find(child.name);
        if (field == fields.end())
            throw EReadError(design.name + u": kein Feld für " + child.name);
        if (!field->second(*controls.back()))
            throw EReadError(design.name + u"." + child.name
                + u": Feld hat eine andere Klasse als " + child.className);
    }
    // The loop above finds a control without a field; this one finds a field without a control.
    for (const auto& entry : fields)
        if (std::none_of(design.controls.begin(), design.controls.end(),
                [&entry](const ControlDesign& child) { return child.name == entry.first; }))
            throw EReadError(design.name + u"." + entry.first + u" fehlt in der Fensterdefinition");
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& child = design.controls[i];
        // The pointer is null for a class without OnClick, and an empty name leaves the handler
        // unset.
        if (clicks[i] && !child.onClick.empty())
            *clicks[i] = BoundMethod(
                methods, child.onClick, design.name + u"." + child.name + u".OnClick");
    }
    // Comes last because linking labels to their focus controls needs all the controls to exist.
    form.Loaded(InTabOrder(controls, design.controls));
}
