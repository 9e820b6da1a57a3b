// Qt's stock message box, which the X11 suites compare the failure report with: what a window
// manager offers on it. A plain window of the caption given, as the program's is, opens a
// QMessageBox::critical over itself when a line arrives on its standard input. The program's
// report is opened without X input too (over AT-SPI); a click on the framed window was once
// lost on a busy machine.
//   ReferenceMessageBox WINDOW_CAPTION BOX_CAPTION TEXT
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    QWidget window;
    window.setWindowTitle(arguments[1]);
    window.resize(400, 300);
    QSocketNotifier line(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&line, &QSocketNotifier::activated, &window, [&] {
        // Once: at the end of its input the notifier would fire again and again.
        line.setEnabled(false);
        QMessageBox::critical(&window, arguments[2], arguments[3]);
    });
    window.show();
    return QApplication::exec();
}
