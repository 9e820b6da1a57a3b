#include "TForm1.h"

#include "FormDefinition.h"
#include "TForm1Names.h"

#include <string_view>

// The text form of TForm1.ui, compiled in at build time.
extern const std::string_view TForm1Definition;

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    // Every control and handler of TForm1.ui, by the names it gives them (TForm1Names.h).
    BackendFormLoader::Load(*this, ParseFormDefinition(TForm1Definition),
        TForm1Controls { .LabelZiehung = LabelZiehung,
            .Label1 = Label1,
            .ListBoxGewinner = ListBoxGewinner,
            .Button1 = Button1,
            .EditAnzahl = EditAnzahl }
            .Fields(),
        TForm1Handlers { .Button1Click = [this](TObject* sender) {
            Button1Click(sender);
        } }.Methods());
}
