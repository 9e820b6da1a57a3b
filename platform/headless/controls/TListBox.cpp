/*
 * Takes the line height from the design; Items starts empty.
 */
#include "TListBox.h"

TListBox::TListBox(TForm& form, const ControlDesign& design)
    : TControl(form, design)
    , itemHeight_(design.itemHeight)
{
}
