/*
 * Runs the program's life cycle and its failure reporting. Execute holds the application object on
 * its stack while the main block initialises, creates forms and runs the loop. Failures take two
 * ways: those escaping the main block are printed and give exit code 1, while those passed to
 * HandleException are shown in a message box and the program goes on.
 */
#include "TApplication.h"

#include "AccessibleRoles.h"
#include "ApplicationTexts.h"
#include "ErrorMessageBox.h"
#include "Exceptions.h"
#include "ShowCommand.h"

#include <QIcon>

#include <cstdio>

TApplication* Application = nullptr;
void (*InitProc)() = nullptr;

namespace {

// Rethrowing is how a stored exception gets back to typed catch clauses; the last one covers
// thrown values of other types.
QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& exception) {
        return exception.Message();
    } catch (const std::exception& exception) {
        return QString::fromLocal8Bit(exception.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

bool isSilentAbort(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv)
    , title_(ApplicationTitle(QApplication::applicationFilePath()))
{
    // Names the program to the desktop (WM_CLASS); no display name, which Qt would append to
    // every window caption.
    QApplication::setApplicationName(title_);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON.xpm")));
    InstallAccessibleRoles();
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go while Application is still set, so a handler failing during their destruction
    // can still be reported through it.
    forms_.clear();
    Application = nullptr;
}

int TApplication::Execute(int& argc, char** argv, const std::function<void()>& mainBlock)
{
    // Stands outside the try block so that the catch clause can still use its title.
    TApplication application(argc, argv);
    try {
        mainBlock();
        // Reached whatever code the event loop ended with, because Run drops the result of exec.
        return 0;
    } catch (...) {
        const QString message = describe(std::current_exception());
        std::fprintf(stderr, "%s: %s\n", qPrintable(application.Title()),
            qPrintable(ReportedMessage(message)));
        return 1;
    }
}

void TApplication::Initialize()
{
    if (InitProc)
        InitProc();
}

void TApplication::addForm(std::unique_ptr<TForm> form)
{
    // The raw pointer stays valid after the move below, as moving a unique_ptr leaves the form
    // where it is.
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    // Without a form there is no window whose closing could end the loop.
    if (!mainForm_)
        return;
    ShowWindowAs(*mainForm_, StartupShowCommand());
    QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr failure) noexcept
{
    // A widget still grabbing the mouse would keep clicks from the message box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (isSilentAbort(failure))
        return;
    try {
        ShowException(describe(failure));
    } catch (...) {
        std::fputs("The failure report itself failed.\n", stderr);
    }
}

void TApplication::ShowException(const QString& message)
{
    ShowErrorMessage(title_, ReportedMessage(message));
}
