// A program whose main form cannot be created, to show how a start-up failure ends, on
// whichever backend it is built for.
#include "FormDefinition.h"
#include "FormLoader.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TListBox.h"

namespace {

// Its definition lacks every design value the form is loaded with.
class BrokenForm : public TForm {
public:
    BrokenForm()
    {
        FormLoader<TControl, TLabel, TEdit, TButton, TListBox>::Load(
            *this, ParseFormDefinition("object Form1: TBrokenForm\nend\n"), {}, {});
    }
};

BrokenForm* Form1 = nullptr;

} // namespace

int main(int argc, char* argv[])
{
    return TApplication::Execute(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
