/*
 * Turns a definition's colour names and font sizes into values for the backend, and throws
 * EReadError for names it cannot resolve.
 */
#include "FormRules.h"

#include "Exceptions.h"
#include "Scaled.h"

#include <cmath>

SystemColour SystemColourNamed(const String& name)
{
    if (name == u"clBtnFace")
        return SystemColour::BtnFace;
    if (name == u"clWindowText")
        return SystemColour::WindowText;
    throw EReadError(u"Unbekannte Systemfarbe '" + name + u"'");
}

int FontPixelHeight(int points, int designPixelsPerInch, int screenPixelsPerInch)
{
    // Rounded at both steps: 8 points at 96 pixels per inch are 10.67, so 11, and a screen of 120
    // makes that 13.75, so 14.
    const int designed = static_cast<int>(std::lround(points * designPixelsPerInch / 72.0));
    return Scaled(designed, screenPixelsPerInch, designPixelsPerInch);
}

void ThrowMissingMethod(const String& where, const String& method)
{
    throw EReadError(where + u": Methode '" + method + u"' nicht gefunden");
}
