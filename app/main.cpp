/*
 * Starts the program: initialisation first, then the main form, then the event loop.
 */
#include "TApplication.h"
#include "TForm1.h"

int main(int argc, char* argv[])
{
    return TApplication::Execute(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
