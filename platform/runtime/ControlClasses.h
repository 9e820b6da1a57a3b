#pragma once

#include "Exceptions.h"
#include "FormDesign.h"

#include <map>
#include <memory>

// The control classes a window definition may name. Every backend defines them under these
// names, complete where its form instantiates CreateControlOf.
class TButton;
class TEdit;
class TLabel;
class TListBox;

// A control made by its class's name, with its OnClick where its class has one.
template <typename Control, typename Event> struct MadeControl {
    std::unique_ptr<Control> control;
    Event* onClick = nullptr;
};

// Any class's OnClick is the one LoadForm binds.
template <typename Class, typename Control, typename Event, typename Form>
MadeControl<Control, Event> MakeControl(Form& form, const ControlDesign& design)
{
    auto control = std::make_unique<Class>(form, design);
    Event* onClick = nullptr;
    if constexpr (requires { control->OnClick; })
        onClick = &control->OnClick;
    return { std::move(control), onClick };
}

// The control of the class the design names, made in form; EReadError for any other class.
template <typename Control, typename Event, typename Form>
MadeControl<Control, Event> CreateControlOf(Form& form, const ControlDesign& design)
{
    using Make = MadeControl<Control, Event> (*)(Form&, const ControlDesign&);
    static const std::map<String, Make> classes {
        { u"TButton", &MakeControl<TButton, Control, Event, Form> },
        { u"TEdit", &MakeControl<TEdit, Control, Event, Form> },
        { u"TLabel", &MakeControl<TLabel, Control, Event, Form> },
        { u"TListBox", &MakeControl<TListBox, Control, Event, Form> },
    };
    const auto found = classes.find(design.className);
    if (found == classes.end())
        throw EReadError(u"Klasse " + design.className + u" nicht gefunden");
    return found->second(form, design);
}
