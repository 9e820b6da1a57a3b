/*
 * Takes the control's geometry from its design; the form is not kept.
 */
#include "TControl.h"

TControl::TControl(TForm& /*form*/, const ControlDesign& design)
    : geometry_(design.bounds)
{
}
