#include "TApplication.h"

#include "ShowCommand.h"

#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : ApplicationBase(argc > 0 ? FromUtf8(argv[0]) : String())
{
    Application = this;
}

TApplication::~TApplication() { Application = nullptr; }

int TApplication::RunMainForm(TForm& main)
{
    main.Visible = true;
    main.ShownAs = StartupShowCommand();
    return 0;
}

void TApplication::ShowReport(const String& caption, const String& text)
{
    Reports.push_back({ caption, text });
}

void TApplication::ReportStartFailure(const String& message)
{
    std::fprintf(
        stderr, "%s: %s\n", ToUtf8(Title()).c_str(), ToUtf8(ReportedMessage(message)).c_str());
}

void TApplication::ReportUnreportable() noexcept
{
    std::fputs("The failure report itself failed.\n", stderr);
}
