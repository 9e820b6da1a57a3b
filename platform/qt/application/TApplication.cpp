#include "TApplication.h"

#include "AccessibleRoles.h"
#include "ErrorMessageBox.h"
#include "PlatformContract.h"
#include "ProgramIcon.h"
#include "QtString.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ScreenReaderSettingFollower.h"
#endif

static_assert(ApplicationClass<TApplication, TForm>);

QtApplicationInstance::QtApplicationInstance(int& argc, char** argv)
    : display(argv[0])
    , qt(argc, argv)
{
    display.Release();
}

TApplication::TApplication(int& argc, char** argv)
    : QtApplicationInstance(argc, argv)
    , ApplicationBase(FromQString(QApplication::applicationFilePath()))
{
    // Names the program to the desktop (WM_CLASS); no display name, which Qt would append to
    // every window caption.
    QApplication::setApplicationName(ToQString(Title()));
    // Pairs the windows with the desktop entry on Wayland, as StartupWMClass does on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.auslosung.Auslosung"));
    // The program speaks German only, so Qt's own texts do too, whatever the locale. Without
    // the translation (Debian: qt6-translations-l10n) they stay English and all else works.
    QApplication::installTranslator(&qtTexts_);
    QApplication::setWindowIcon(ProgramIcon());
    InstallAccessibleRoles();
}

int TApplication::RunMainForm(TForm& main)
{
    main.show();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Owned by the window.
    new ScreenReaderSettingFollower(main);
#endif
    return QApplication::exec();
}

void TApplication::ShowReport(const String& caption, const String& text)
{
    ShowErrorMessage(ToQString(caption), ToQString(text), MainForm());
}

void TApplication::ReleaseInput()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
