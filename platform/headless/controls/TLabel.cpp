/*
 * Starts the label's caption from the design's caption.
 */
#include "TLabel.h"

TLabel::TLabel(TForm& form, const ControlDesign& design)
    : TControl(form, design)
    , caption_(design.caption)
{
}
