#pragma once

#include "FormDefinition.h"
#include "String.h"

#include <functional>
#include <map>

// The base of a backend's form that is loaded from a window definition. Derived is the
// backend's TForm, which answers what touches its toolkit (LoadableForm, PlatformContract.h);
// Control is its controls' base and Event its event handler's type.
template <typename Derived, typename Control, typename Event> class DefinitionForm {
public:
    // A form's fields by name: each setter fills its field with the control of that name and
    // says whether the control has the field's class.
    using PublishedFields = std::map<String, std::function<bool(Control&)>>;
    // A form's event methods by name, for binding the names its definition gives.
    using PublishedMethods = std::map<String, Event>;

protected:
    template <typename Member> static std::function<bool(Control&)> Field(Member*& field)
    {
        return [&field](Control& control) {
            field = dynamic_cast<Member*>(&control);
            return field != nullptr;
        };
    }

    // LoadForm: defined in FormLoading.h, which the backend's TForm.cpp instantiates.
    void Load(const ObjectDefinition& definition, const PublishedFields& fields,
        const PublishedMethods& methods);
};
