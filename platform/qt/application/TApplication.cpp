#include "TApplication.h"

#include "AccessibleRoles.h"
#include "ApplicationTexts.h"
#include "Dispatch.h"
#include "DisplayFailureGuard.h"
#include "ErrorMessageBox.h"
#include "FailureMessage.h"
#include "QtString.h"
#include "ShowCommand.h"
#include "ShowWindowAs.h"

#include <QIcon>
#include <QLibraryInfo>

#include <cstdio>

TApplication* Application = nullptr;
void (*InitProc)() = nullptr;

namespace {

void reportToTheApplication(std::exception_ptr failure) noexcept
{
    Application->HandleException(failure);
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv)
    , title_(ApplicationTitle(FromQString(QApplication::applicationFilePath())))
{
    // Names the program to the desktop (WM_CLASS); no display name, which Qt would append to
    // every window caption.
    QApplication::setApplicationName(ToQString(title_));
    // Pairs the windows with the desktop entry on Wayland, as StartupWMClass does on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.auslosung.Auslosung"));
    // The program speaks German only, so Qt's own texts do too, whatever the locale. Without
    // the translation (Debian: qt6-translations-l10n) they stay English and all else works.
    if (qtTexts_.load(
            QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts_);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON.xpm")));
    InstallAccessibleRoles();
    Application = this;
    SetFailureSink(reportToTheApplication);
}

TApplication::~TApplication()
{
    SetFailureSink(nullptr);
    forms_.Clear();
    Application = nullptr;
}

int TApplication::Execute(int& argc, char** argv, const std::function<void()>& mainBlock)
{
    DisplayFailureGuard display(argv[0]);
    TApplication application(argc, argv);
    display.Release();
    try {
        mainBlock();
        return application.exitCode_;
    } catch (...) {
        const String message = FailureMessage(std::current_exception()).value_or(String());
        std::fprintf(stderr, "%s: %s\n", ToUtf8(application.Title()).c_str(),
            ToUtf8(ReportedMessage(message)).c_str());
        return 1;
    }
}

void TApplication::Initialize()
{
    if (InitProc)
        InitProc();
}

void TApplication::Run()
{
    if (!MainForm())
        return;
    ShowWindowAs(*MainForm(), StartupShowCommand());
    exitCode_ = QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr failure) noexcept
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    try {
        if (const auto message = FailureMessage(failure))
            ShowException(*message);
    } catch (...) {
        std::fputs("The failure report itself failed.\n", stderr);
    }
}

void TApplication::ShowException(const String& message)
{
    ShowErrorMessage(ToQString(title_), ToQString(ReportedMessage(message)), MainForm());
}
