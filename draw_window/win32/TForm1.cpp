#include "TForm1.h"

TForm1* Form1 = nullptr;

// The definition TFORM1 is a resource of the program, made from TForm1.ui at build time.
TForm1::TForm1()
{
    Load(u"TFORM1",
        { { u"ListBoxGewinner", Field(ListBoxGewinner) }, { u"Button1", Field(Button1) },
            { u"LabelZiehung", Field(LabelZiehung) }, { u"Label1", Field(Label1) },
            { u"EditAnzahl", Field(EditAnzahl) } },
        { { u"Button1Click", [this](TObject* sender) { Button1Click(sender); } } });
}
