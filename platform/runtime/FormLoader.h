#pragma once

#include "Exceptions.h"
#include "FormDefinition.h"
#include "FormRules.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A form's fields by name: each setter fills its field with the control of that name and
// says whether the control has the field's class.
template <typename Control> using PublishedFields = std::map<String, std::function<bool(Control&)>>;

template <typename Control, typename Field> std::function<bool(Control&)> FieldSetter(Field*& field)
{
    return [&field](Control& control) {
        field = dynamic_cast<Field*>(&control);
        return field != nullptr;
    };
}

// The control classes a backend has, by name, each made in the form the context names.
template <typename Base, typename Context>
using ControlClasses = std::map<String,
    std::function<std::unique_ptr<Base>(const Context&, const ObjectDefinition&)>>;

template <typename Base, typename Control, typename Context>
std::pair<const String, typename ControlClasses<Base, Context>::mapped_type> ControlClass(
    const String& name)
{
    return { name, [](const Context& form, const ObjectDefinition& definition) {
                return std::unique_ptr<Base>(std::make_unique<Control>(form, definition));
            } };
}

// The control of the class the definition names; EReadError for a class the backend lacks.
template <typename Base, typename Context>
std::unique_ptr<Base> CreateControlOf(const ControlClasses<Base, Context>& classes,
    const Context& form, const ObjectDefinition& definition)
{
    const auto found = classes.find(definition.className);
    if (found == classes.end())
        throw EReadError(u"Klasse " + definition.className + u" nicht gefunden");
    return found->second(form, definition);
}

// Loads a form from its definition on a backend that reads definitions. The form supplies what
// touches its toolkit:
//   void CreateFormWindow(const ObjectDefinition&, SystemColour window, SystemColour text);
//   Control& CreateControl(const ObjectDefinition&);  // EReadError for a class it lacks
//   int ScreenPixelsPerInch() const;
//   void ApplyFont(const String& name, int pixelHeight);  // if the definition has a font
//   int TextHeight() const;  // of the applied font
//   void ScaleBy(int numerator, int denominator);  // the controls and the client area
//   void OrderTabStops(const std::vector<Control*>& inTabOrder);
// and each control Loaded(methods), which applies what needs the font and binds its events.
template <typename Form, typename Control, typename Methods>
void LoadForm(Form& form, const ObjectDefinition& definition,
    const PublishedFields<Control>& fields, const Methods& methods)
{
    const SystemColour window = SystemColourNamed(definition.Value(u"Color"));
    const SystemColour text = SystemColourNamed(definition.Value(u"Font.Color"));
    const int pixelsPerInch = definition.Integer(u"PixelsPerInch");
    const int designTextHeight = definition.Integer(u"TextHeight");
    form.CreateFormWindow(definition, window, text);
    std::vector<Control*> controls;
    for (const ObjectDefinition& child : definition.children) {
        controls.push_back(&form.CreateControl(child));
        const auto field = fields.find(child.name);
        if (field == fields.end())
            throw EReadError(definition.name + u": kein Feld für " + child.name);
        if (!field->second(*controls.back()))
            throw EReadError(definition.name + u"." + child.name
                + u": Feld hat eine andere Klasse als " + child.className);
    }
    for (const auto& entry : fields)
        if (std::none_of(definition.children.begin(), definition.children.end(),
                [&entry](const ObjectDefinition& child) { return child.name == entry.first; }))
            throw EReadError(
                definition.name + u"." + entry.first + u" fehlt in der Fensterdefinition");
    // A definition without a font keeps the toolkit's.
    if (definition.Has(u"Font.Size"))
        form.ApplyFont(definition.Value(u"Font.Name"),
            FontPixelHeight(
                definition.Integer(u"Font.Size"), pixelsPerInch, form.ScreenPixelsPerInch()));
    ScaleToTextHeight(form.TextHeight(), designTextHeight,
        [&form](int numerator, int denominator) { form.ScaleBy(numerator, denominator); });
    for (Control* control : controls)
        control->Loaded(methods);
    form.OrderTabStops(InTabOrder(controls));
}

// The base of a backend's form that LoadForm builds from a definition: Derived supplies what
// touches its toolkit, as LoadForm lists, and befriends LoadForm for it.
template <typename Derived, typename Control, typename Methods> class DefinitionForm {
protected:
    using PublishedFields = ::PublishedFields<Control>;

    template <typename Member> static auto Field(Member*& field)
    {
        return FieldSetter<Control>(field);
    }

    void Load(
        const ObjectDefinition& definition, const PublishedFields& fields, const Methods& methods)
    {
        LoadForm(static_cast<Derived&>(*this), definition, fields, methods);
    }
};
