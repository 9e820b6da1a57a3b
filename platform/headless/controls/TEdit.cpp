/*
 * Starts the edit box's text from the design's caption.
 */
#include "TEdit.h"

TEdit::TEdit(TForm& form, const ControlDesign& design)
    : TControl(form, design)
    , text_(design.caption)
{
}
