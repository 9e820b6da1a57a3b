/*
 * Turns a parsed definition into typed design values and holds the arithmetic that fits them to
 * another font or screen. ReadFormDesign fills the form's values and then one ControlDesign per
 * child, keeping their order; required properties fail through the definition's lookups, optional
 * ones keep defaults. Scaling happens later, in place, on the finished design.
 */
#include "FormDesign.h"

#include <cmath>

int Scaled(int value, int numerator, int denominator)
{
    // Multiplying as double keeps a large product from overflowing int, and halves round away from
    // zero: 75 * 16 / 13 is 92.3, giving 92.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

Bounds Scaled(const Bounds& bounds, int numerator, int denominator)
{
    return { Scaled(bounds.left, numerator, denominator),
        Scaled(bounds.top, numerator, denominator), Scaled(bounds.width, numerator, denominator),
        Scaled(bounds.height, numerator, denominator) };
}

SystemColour SystemColourNamed(const String& name)
{
    if (name == u"clBtnFace")
        return SystemColour::BtnFace;
    if (name == u"clWindowText")
        return SystemColour::WindowText;
    throw EReadError(u"Unbekannte Systemfarbe '" + name + u"'");
}

namespace {

Bounds boundsOf(const ObjectDefinition& object)
{
    return { object.Integer(u"Left"), object.Integer(u"Top"), object.Integer(u"Width"),
        object.Integer(u"Height") };
}

String optionalText(const ObjectDefinition& object, const String& property)
{
    return object.Has(property) ? object.Value(property) : String();
}

ControlDesign controlDesign(const ObjectDefinition& object)
{
    ControlDesign design;
    design.name = object.name;
    design.className = object.className;
    design.bounds = boundsOf(object);
    // Without a stored TabOrder the default of -1 stays, which keeps the control out of
    // InTabOrder.
    if (object.Has(u"TabOrder"))
        design.tabOrder = object.Integer(u"TabOrder");
    design.caption = optionalText(object, u"Caption");
    design.onClick = optionalText(object, u"OnClick");
    design.focusControl = optionalText(object, u"FocusControl");
    if (object.className == u"TListBox")
        design.itemHeight = object.Integer(u"ItemHeight");
    return design;
}

} // namespace

FormDesign ReadFormDesign(const ObjectDefinition& definition)
{
    FormDesign design;
    design.colour = SystemColourNamed(definition.Value(u"Color"));
    design.fontColour = SystemColourNamed(definition.Value(u"Font.Color"));
    design.pixelsPerInch = definition.Integer(u"PixelsPerInch");
    design.textHeight = definition.Integer(u"TextHeight");
    design.name = definition.name;
    design.className = definition.className;
    design.caption = definition.Value(u"Caption");
    design.bounds = boundsOf(definition);
    // Font.Size decides whether a font is designed; once it is there, Font.Name is required too.
    if (definition.Has(u"Font.Size"))
        design.font = FontDesign { definition.Value(u"Font.Name"), definition.Integer(u"Font.Size") };
    for (const ObjectDefinition& child : definition.children)
        design.controls.push_back(controlDesign(child));
    return design;
}

int FontPixelHeight(int points, int designPixelsPerInch, int screenPixelsPerInch)
{
    // Rounding twice is deliberate in effect: 8 points at 96 per inch give 11 pixels, which become
    // 14 at 120, while a direct conversion would give 13.
    const int designed = static_cast<int>(std::lround(points * designPixelsPerInch / 72.0));
    return Scaled(designed, screenPixelsPerInch, designPixelsPerInch);
}

bool ScaleToTextHeight(FormDesign& design, int textHeight)
{
    if (textHeight == design.textHeight)
        return false;
    // The form's own bounds and design.textHeight stay as designed: FormLoader still needs the old
    // height as denominator for ScaleBy. A second call would therefore scale the controls again.
    for (ControlDesign& control : design.controls) {
        control.bounds = Scaled(control.bounds, textHeight, design.textHeight);
        control.itemHeight = Scaled(control.itemHeight, textHeight, design.textHeight);
    }
    return true;
}
