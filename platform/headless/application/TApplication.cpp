/*
 * Marks the main form visible and returns 0 without waiting, and appends reports to a list.
 */
#include "TApplication.h"

#include "PlatformContract.h"

static_assert(ApplicationClass<TApplication, TForm>);

// With argc 0 there is no program name to read, so the base gets an empty string.
TApplication::TApplication(int& argc, char** argv)
    : ApplicationBase(argc > 0 ? FromUtf8(argv[0]) : String())
{
}

int TApplication::RunMainForm(TForm& main)
{
    main.Visible = true;
    return 0;
}

void TApplication::ShowReport(const String& caption, const String& text)
{
    Reports.push_back({ caption, text });
}
