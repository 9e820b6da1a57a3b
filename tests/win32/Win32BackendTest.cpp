// The Win32 backend's form and controls, built from definitions, under Wine with a display.
#include "CaseName.h"
#include "Exceptions.h"
#include "FontContext.h"
#include "FormDefinition.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"
#include "WinString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

std::string definition(int fontSize, const std::string& handler = "Button1Click",
    const std::string& editClass = "TEdit")
{
    return "object Form1: TFixture\n"
           "  Left = 40\n  Top = 30\n  Width = 400\n  Height = 300\n"
           "  Caption = 'Fixture'\n  Color = clBtnFace\n  Font.Color = clWindowText\n"
           "  Font.Size = "
        + std::to_string(fontSize)
        + "\n  Font.Name = 'MS Sans Serif'\n  PixelsPerInch = 96\n  TextHeight = 13\n"
          "  object List: TListBox\n    Left = 13\n    Top = 13\n    Width = 130\n    Height = 65\n"
          "    ItemHeight = 13\n    TabOrder = 0\n  end\n"
          "  object Caption1: TLabel\n    Left = 13\n    Top = 91\n    Width = 10\n    Height = "
          "13\n"
          "    Caption = 'Teilnehmer'\n  end\n"
          "  object Button1: TButton\n    Left = 13\n    Top = 117\n    Width = 104\n    Height = "
          "26\n"
          "    Caption = 'Ziehen'\n    TabOrder = 1\n    OnClick = "
        + handler
        + "\n  end\n"
          "  object Edit1: "
        + editClass
        + "\n    Left = 156\n    Top = 13\n    Width = 97\n    Height = 21\n    TabOrder = 2\n  "
          "end\n"
          "end\n";
}

class Fixture : public TForm {
public:
    explicit Fixture(const std::string& text)
    {
        Load(ParseFormDefinition(text),
            { { u"List", Field(List) }, { u"Caption1", Field(Caption1) },
                { u"Button1", Field(Button1) }, { u"Edit1", Field(Edit1) } },
            { { u"Button1Click", [this](TObject*) { ++clicks; } } });
    }

    TListBox* List = nullptr;
    TLabel* Caption1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    int clicks = 0;
};

RECT placeOf(const TControl& control)
{
    RECT rect {};
    GetWindowRect(control.Handle(), &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right)
        + "," + std::to_string(r.bottom);
}

int textHeightOf(HWND window)
{
    return FontContext(window, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)))
        .Metrics()
        .tmHeight;
}

TEST(Win32Form, DesignedFontKeepsTheDesignedPlaces)
{
    Fixture form(definition(8));
    ASSERT_EQ(textHeightOf(form.List->Handle()), 13);
    EXPECT_EQ(text(placeOf(*form.List)), "13,13,143,78");
    EXPECT_EQ(text(placeOf(*form.Button1)), "13,117,117,143");
    EXPECT_EQ(form.List->ItemHeight(), 13);
    RECT outer {};
    GetWindowRect(form.Handle(), &outer);
    EXPECT_EQ(text(outer), "40,30,440,330");
}

// A font of another text height scales every control, the list's lines and the client area.
TEST(Win32Form, AnotherTextHeightScalesTheControls)
{
    Fixture form(definition(12));
    const int height = textHeightOf(form.List->Handle());
    ASSERT_NE(height, 13);
    const auto scale
        = [height](int value) { return static_cast<int>(std::lround(value * height / 13.0)); };
    EXPECT_EQ(text(placeOf(*form.List)),
        text(RECT { scale(13), scale(13), scale(13) + scale(130), scale(13) + scale(65) }));
    EXPECT_EQ(form.List->ItemHeight(), scale(13));
    EXPECT_EQ(placeOf(*form.Caption1).left, scale(13));
    RECT client {};
    GetClientRect(form.Handle(), &client);
    RECT outer {};
    GetWindowRect(form.Handle(), &outer);
    const int frameWidth = (outer.right - outer.left) - client.right;
    EXPECT_EQ(client.right, scale(400 - frameWidth));
}

TEST(Win32Form, LabelSizesToItsCaptionAndKeepsItsLeftEdge)
{
    Fixture form(definition(8));
    const RECT before = placeOf(*form.Caption1);
    form.Caption1->Caption = u"Eine viel längere Beschriftung";
    const RECT after = placeOf(*form.Caption1);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, 13);
    EXPECT_EQ(form.Caption1->Caption.get(), u"Eine viel längere Beschriftung");
}

TEST(Win32Form, ClickRunsTheBoundMethodAndControlsSpeakTheirProperties)
{
    Fixture form(definition(8));
    SendMessageW(form.Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.clicks, 1);
    form.Edit1->Text = u"12";
    EXPECT_EQ(WindowText(form.Edit1->Handle()), u"12");
    form.Edit1->Enabled = false;
    EXPECT_FALSE(IsWindowEnabled(form.Edit1->Handle()));
    form.List->Items.Add(u"Ziehung 11: 7");
    form.List->Items.Add(u"Ziehung 10: 3");
    EXPECT_EQ(form.List->Items.Count(), 2);
    EXPECT_EQ(form.List->Items[1], u"Ziehung 10: 3");
}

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
        Fixture form(GetParam().text);
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, DefinitionErrorTest, testing::ValuesIn(definitionErrors), CaseName());

} // namespace
