#include "TForm1.h"

#include "ui_TForm1.h"

TForm1* Form1 = nullptr;

// uic has built the controls and filled the fields by name at compile time.
TForm1::TForm1()
{
    Ui::TForm1 definition;
    definition.setupUi(this);
    ListBoxGewinner = definition.ListBoxGewinner;
    Button1 = definition.Button1;
    LabelZiehung = definition.LabelZiehung;
    Label1 = definition.Label1;
    EditAnzahl = definition.EditAnzahl;
    Loaded({ { u"Button1Click", [this](TObject* sender) { Button1Click(sender); } } });
}
