#pragma once

// "MS Sans Serif", the family of the forms' designs, is rarely installed on Linux; DejaVu Sans
// at the same pixel size has the design's text height of 13. This names the design's family an
// alias of DejaVu Sans in Qt's font database, where a font of that family is then found at
// once, as an installed family is. Qt would otherwise ask fontconfig for the fallbacks of the
// missing family, and (for a QFont::insertSubstitution) once more for the substitute's, each a
// sort of every installed font. Where DejaVu Sans is missing, nothing changes and fontconfig's
// fallback serves.
void AliasDesignFamily();
