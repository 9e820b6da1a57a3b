#include "TForm.h"

int TForm::TextHeight() const { return Scaled(fontHeight_, 13, 11); }

void TForm::CreateFormWindow(const FormDesign& design)
{
    caption_ = design.caption;
    geometry_ = design.bounds;
    colour_ = design.colour;
    fontColour_ = design.fontColour;
}

void TForm::ApplyFont(const String& name, int pixelHeight)
{
    fontName_ = name;
    fontHeight_ = pixelHeight;
}

// The outer size scales with the controls, so that nothing is cut off.
void TForm::ScaleBy(int numerator, int denominator)
{
    // Scales the current size, so repeated calls compound; the controls' own bounds are not
    // touched here.
    geometry_.width = Scaled(geometry_.width, numerator, denominator);
    geometry_.height = Scaled(geometry_.height, numerator, denominator);
}
