#include "TForm.h"

#include "Scaled.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

int TForm::TextHeight() const { return Scaled(fontHeight_, 13, 11); }

void TForm::CreateFormWindow(
    const ObjectDefinition& definition, SystemColour window, SystemColour text)
{
    name_ = definition.name;
    caption_ = definition.Value(u"Caption");
    geometry_ = { definition.Integer(u"Left"), definition.Integer(u"Top"),
        definition.Integer(u"Width"), definition.Integer(u"Height") };
    colour_ = window;
    fontColour_ = text;
}

TControl& TForm::CreateControl(const ObjectDefinition& definition)
{
    static const ControlClasses<TControl, String> classes {
        ControlClass<TControl, TButton, String>(u"TButton"),
        ControlClass<TControl, TEdit, String>(u"TEdit"),
        ControlClass<TControl, TLabel, String>(u"TLabel"),
        ControlClass<TControl, TListBox, String>(u"TListBox"),
    };
    controls_.push_back(CreateControlOf(classes, name_, definition));
    return *controls_.back();
}

void TForm::ApplyFont(const String& name, int pixelHeight)
{
    fontName_ = name;
    fontHeight_ = pixelHeight;
}

// The outer size scales with the controls, so that nothing is cut off.
void TForm::ScaleBy(int numerator, int denominator)
{
    for (const auto& control : controls_)
        control->ChangeScale(numerator, denominator);
    geometry_.width = Scaled(geometry_.width, numerator, denominator);
    geometry_.height = Scaled(geometry_.height, numerator, denominator);
}
