/*
 * Starts the caption from the design and passes a click to OnClick through Dispatch, if a handler
 * is set.
 */
#include "TButton.h"

#include "Dispatch.h"

TButton::TButton(TForm& form, const ControlDesign& design)
    : TControl(form, design)
    , caption_(design.caption)
{
}

void TButton::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}
