// A program whose main form cannot be created, to show how a start-up failure ends.
#include "Exceptions.h"
#include "TApplication.h"

namespace {

class BrokenForm : public TForm {
    Q_OBJECT

public:
    BrokenForm() { throw EReadError(u"Fensterdefinition 'TFORM1' nicht gefunden"); }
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

#include "Startfehler.moc"
