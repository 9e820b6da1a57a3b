#include "LowerCase.h"

namespace {

bool in(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

// Latin Extended-A pairs each capital with the small letter after it; which of the two comes
// first changes twice within the block.
bool capitalOfExtendedA(char16_t c)
{
    if (in(c, 0x0100, 0x0137) || in(c, 0x014a, 0x0177))
        return c % 2 == 0 && c != 0x0130;
    if (in(c, 0x0139, 0x0148) || in(c, 0x0179, 0x017e))
        return c % 2 == 1;
    return false;
}

} // namespace

char16_t LowerCase(char16_t c)
{
    if (in(c, u'A', u'Z') || (in(c, 0x00c0, 0x00de) && c != 0x00d7))
        return c + 0x20;
    if (capitalOfExtendedA(c))
        return c + 1;
    switch (c) {
    case 0x0130: // capital I with dot above
        return u'i';
    case 0x0178: // capital Y with diaeresis
        return 0x00ff;
    case 0x0386:
        return 0x03ac;
    case 0x038c:
        return 0x03cc;
    }
    if (in(c, 0x0388, 0x038a))
        return c + 0x25;
    if (in(c, 0x038e, 0x038f))
        return c + 0x3f;
    if (in(c, 0x0391, 0x03a1) || in(c, 0x03a3, 0x03ab) || in(c, 0x0410, 0x042f)
        || in(c, 0xff21, 0xff3a))
        return c + 0x20;
    if (in(c, 0x0400, 0x040f))
        return c + 0x50;
    return c;
}
