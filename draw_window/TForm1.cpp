#include "TForm1.h"

#include "BackendFormLoader.h"
#include "FormDefinition.h"

#include <string_view>

// The text form of TForm1.ui, compiled in at build time.
extern const std::string_view TForm1Definition;

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    BackendFormLoader::Load(*this, ParseFormDefinition(TForm1Definition),
        { { u"ListBoxGewinner", &ListBoxGewinner }, { u"Button1", &Button1 },
            { u"LabelZiehung", &LabelZiehung }, { u"Label1", &Label1 },
            { u"EditAnzahl", &EditAnzahl } },
        { { u"Button1Click", [this](TObject* sender) { Button1Click(sender); } } });
}
