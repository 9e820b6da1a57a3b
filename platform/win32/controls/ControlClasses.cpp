/*
 * Creates a form's control from its definition through a table of the four control classes.
 */
#include "ControlClasses.h"

#include "FormLoader.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

std::unique_ptr<TControl> CreateControl(const FormWindow& form, const ObjectDefinition& definition)
{
    // Built on the first call and kept for later ones; a further control class needs its line
    // here.
    static const ControlClasses<TControl, FormWindow> classes {
        ControlClass<TControl, TButton, FormWindow>(u"TButton"),
        ControlClass<TControl, TEdit, FormWindow>(u"TEdit"),
        ControlClass<TControl, TLabel, FormWindow>(u"TLabel"),
        ControlClass<TControl, TListBox, FormWindow>(u"TListBox"),
    };
    return CreateControlOf(classes, form, definition);
}
