// Loading a form from its definition, on the backends that read definitions.
#include "CaseName.h"
#include "Exceptions.h"
#include "FixtureForm.h"

#include <gtest/gtest.h>

namespace {

struct DefinitionErrorCase {
    const char* name;
    std::string text;
    String message;
};

const DefinitionErrorCase definitionErrors[] = {
    { "unknown_handler", definition(8, "Button1Klick"),
        u"Form1.Button1.OnClick: Methode 'Button1Klick' nicht gefunden" },
    { "unknown_class", definition(8, "Button1Click", "TMemo"), u"Klasse TMemo nicht gefunden" },
    { "field_of_another_class", definition(8, "Button1Click", "TLabel"),
        u"Form1.Edit1: Feld hat eine andere Klasse als TLabel" },
    { "no_end", "object Form1: TFixture\n  Left = 1\n",
        u"Fensterdefinition, Zeile 3: unerwartetes Ende der Definition" },
    { "text_after_the_end", "object Form1: TFixture\nend\nobject",
        u"Fensterdefinition, Zeile 3: Text nach dem Ende der Definition" },
    { "open_quote", "object Form1: TFixture\n  Caption = 'offen\nend\n",
        u"Fensterdefinition, Zeile 2: Anführungszeichen nicht geschlossen" },
    { "missing_property", "object Form1: TFixture\nend\n",
        u"Form1: Eigenschaft 'Color' fehlt in der Fensterdefinition" },
};

class DefinitionErrorTest : public testing::TestWithParam<DefinitionErrorCase> { };

TEST_P(DefinitionErrorTest, IsAReadErrorThatSaysWhere)
{
    try {
        // The constructor both parses and loads, so either kind of failure is thrown here and no
        // form comes into being.
        Fixture form(GetParam().text);
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        // The whole message is compared, including the place it names.
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, DefinitionErrorTest, testing::ValuesIn(definitionErrors), CaseName());

TEST(FormLoading, BindsTheClickHandlerByName)
{
    Fixture form(definition(8));
    // Works only if loading has tied the name in the text to the fixture's lambda, which counts
    // the call.
    form.Button1->OnClick(form.Button1);
    EXPECT_EQ(form.clicks, 1);
}

} // namespace
