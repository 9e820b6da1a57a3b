/*
 * Composes the text of a small form and loads it into a class with a matching field for each
 * control. A test varies the text through the parameters or passes its own, and a text that does
 * not parse or fit makes the constructor throw.
 */
#pragma once

#include "FormDefinition.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"

#include <string>

// A definition of four controls, with the font size, the click handler's name and the edit
// box's class given.
inline std::string definition(int fontSize, const std::string& handler = "Button1Click",
    const std::string& editClass = "TEdit")
{
    // The places are designed for a text height of 13, which the text states whatever fontSize is;
    // another size therefore makes the loader scale. The label is the one control without a
    // TabOrder.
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

// A form loaded from a definition, counting the clicks its handler gets.
class Fixture : public TForm {
public:
    explicit Fixture(const std::string& text)
    {
        // The names on the left must match those in the definition. The member initialisers below
        // have already run when this body starts, so they do not overwrite the pointers set here.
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
