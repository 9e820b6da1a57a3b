#pragma once

#include "Exceptions.h"
#include "FormDefinition.h"
#include "FormDesign.h"
#include "PlatformContract.h"
#include "String.h"

#include <algorithm>
#include <map>
#include <memory>
#include <variant>
#include <vector>

// Loads a form from its window definition, the same on every backend: the form answers what
// touches its toolkit (LoadableForm). Control is the base of the backend's controls; Label,
// Edit, Button and ListBox are the classes a definition names TLabel, TEdit, TButton and
// TListBox.
template <typename Control, typename Label, typename Edit, typename Button, typename ListBox>
class FormLoader {
public:
    // The handler a click runs.
    using Event = decltype(Button::OnClick);
    // A form's fields by name, each of one control class; Load fills each with the control of
    // its name.
    using Fields = std::map<String, std::variant<Label**, Edit**, Button**, ListBox**>>;
    // A form's event methods by name, for binding the names its definition gives.
    using Methods = std::map<String, Event>;

    template <typename Form>
    requires FormsBackend<Form, Control, Label, Edit, Button, ListBox>
    static void Load(Form& form, const ObjectDefinition& definition, const Fields& fields,
        const Methods& methods)
    {
        FormDesign design = ReadFormDesign(definition);
        form.CreateFormWindow(design);
        // A definition without a font keeps the toolkit's.
        if (design.font)
            form.ApplyFont(design.font->name,
                FontPixelHeight(
                    design.font->size, design.pixelsPerInch, form.ScreenPixelsPerInch()));
        const int textHeight = form.TextHeight();
        if (ScaleToTextHeight(design, textHeight))
            form.ScaleBy(textHeight, design.textHeight);
        std::vector<Control*> controls;
        std::vector<Event*> clicks;
        for (const ControlDesign& child : design.controls) {
            const Made made = makeNamed(form, design.name, child, fields);
            controls.push_back(made.control);
            clicks.push_back(made.onClick);
        }
        for (const auto& entry : fields)
            if (std::none_of(design.controls.begin(), design.controls.end(),
                    [&entry](const ControlDesign& child) { return child.name == entry.first; }))
                throw EReadError(
                    design.name + u"." + entry.first + u" fehlt in der Fensterdefinition");
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlDesign& child = design.controls[i];
            if (clicks[i] && !child.onClick.empty())
                *clicks[i] = BoundMethod(
                    methods, child.onClick, design.name + u"." + child.name + u".OnClick");
        }
        form.Loaded(InTabOrder(controls, design.controls));
    }

private:
    // A control the form keeps, with its OnClick where its class has one.
    struct Made {
        Control* control = nullptr;
        Event* onClick = nullptr;
    };

    // The control of the class the design names; EReadError for any other class.
    template <typename Form>
    static Made makeNamed(
        Form& form, const String& formName, const ControlDesign& design, const Fields& fields)
    {
        using Make = Made (*)(Form&, const String&, const ControlDesign&, const Fields&);
        static const std::map<String, Make> classes {
            { u"TButton", &make<Button, Form> },
            { u"TEdit", &make<Edit, Form> },
            { u"TLabel", &make<Label, Form> },
            { u"TListBox", &make<ListBox, Form> },
        };
        const auto found = classes.find(design.className);
        if (found == classes.end())
            throw EReadError(u"Klasse " + design.className + u" nicht gefunden");
        return found->second(form, formName, design, fields);
    }

    // Made in the form and kept by it, then put in the form's field of its name, which must
    // be of its class.
    template <typename Class, typename Form>
    static Made make(
        Form& form, const String& formName, const ControlDesign& design, const Fields& fields)
    {
        auto owned = std::make_unique<Class>(form, design);
        Class& control = *owned;
        form.Adopt(std::move(owned));
        const auto field = fields.find(design.name);
        if (field == fields.end())
            throw EReadError(formName + u": kein Feld für " + design.name);
        Class** const* const target = std::get_if<Class**>(&field->second);
        if (!target)
            throw EReadError(formName + u"." + design.name + u": Feld hat eine andere Klasse als "
                + design.className);
        **target = &control;
        if constexpr (requires { control.OnClick; })
            return { &control, &control.OnClick };
        else
            return { &control, nullptr };
    }
};
