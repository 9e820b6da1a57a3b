// A program whose main form cannot be created, to show how a start-up failure ends, on
// whichever backend it is built for.
#include "BackendFormLoader.h"
#include "FormDefinition.h"
#include "TApplication.h"

namespace {

// Its definition lacks every design value the form is loaded with.
class BrokenForm : public TForm {
public:
    BrokenForm()
    {
        BackendFormLoader::Load(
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
