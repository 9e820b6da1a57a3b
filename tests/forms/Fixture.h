#pragma once

#include "BackendFormLoader.h"
#include "FixtureFormNames.h"
#include "FormDefinition.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"

#include <stdexcept>
#include <string_view>

// The text form of FixtureForm.ui, compiled in at build time: four controls, created in
// another order than Tab moves through them.
extern const std::string_view FixtureFormDefinition;

// The fixture's definition, for a case to change before it is loaded.
inline ObjectDefinition FixtureDefinition() { return ParseFormDefinition(FixtureFormDefinition); }

// The fixture's control of that name in a definition.
inline ObjectDefinition& ChildNamed(ObjectDefinition& definition, const String& name)
{
    for (ObjectDefinition& child : definition.children)
        if (child.name == name)
            return child;
    throw std::logic_error("the fixture has no such control");
}

// A form loaded from a definition, counting the clicks its handler gets.
class Fixture : public TForm {
public:
    explicit Fixture(const ObjectDefinition& definition = FixtureDefinition())
    {
        BackendFormLoader::Load(*this, definition,
            TFixtureControls {
                .List = List, .Caption1 = Caption1, .Button1 = Button1, .Edit1 = Edit1 }
                .Fields(),
            TFixtureHandlers { .Button1Click = [this](TObject*) { ++clicks; } }.Methods());
    }

    TListBox* List = nullptr;
    TLabel* Caption1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    int clicks = 0;
};
