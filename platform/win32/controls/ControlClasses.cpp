#include "ControlClasses.h"

#include "Exceptions.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

#include <functional>

namespace {

using Factory
    = std::function<std::unique_ptr<TControl>(const FormWindow&, const ObjectDefinition&)>;

template <typename Control> Factory factory()
{
    return [](const FormWindow& form, const ObjectDefinition& definition) {
        return std::make_unique<Control>(form, definition);
    };
}

const std::map<String, Factory>& registeredClasses()
{
    static const std::map<String, Factory> classes { { u"TButton", factory<TButton>() },
        { u"TEdit", factory<TEdit>() }, { u"TLabel", factory<TLabel>() },
        { u"TListBox", factory<TListBox>() } };
    return classes;
}

} // namespace

std::unique_ptr<TControl> CreateControl(const FormWindow& form, const ObjectDefinition& definition)
{
    const auto found = registeredClasses().find(definition.className);
    if (found == registeredClasses().end())
        throw EReadError(u"Klasse " + definition.className + u" nicht gefunden");
    return found->second(form, definition);
}
