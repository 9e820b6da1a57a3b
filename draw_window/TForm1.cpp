#include "TForm1.h"

#include "FormDefinition.h"

#include <string_view>

// The text form of TForm1.ui, compiled in at build time.
extern const std::string_view TForm1Definition;

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    Load(ParseFormDefinition(TForm1Definition),
        { { u"ListBoxGewinner", Field(ListBoxGewinner) }, { u"Button1", Field(Button1) },
            { u"LabelZiehung", Field(LabelZiehung) }, { u"Label1", Field(Label1) },
            { u"EditAnzahl", Field(EditAnzahl) } },
        { { u"Button1Click", [this](TObject* sender) { Button1Click(sender); } } });
}
