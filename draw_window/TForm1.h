#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListBox.h"

// The draw window: the participant count, the draw button, the list of winners and the
// number of the next draw.
class TForm1 : public TForm {
    PLATFORM_OBJECT

public:
    TForm1();

    TListBox* ListBoxGewinner = nullptr;
    TButton* Button1 = nullptr;
    TLabel* LabelZiehung = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EditAnzahl = nullptr;

    void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
