// Qt's stock message box, which the X11 suites compare the failure report with: what a window
// manager offers on it. A plain window of the caption given, as the program's is, opens a
// QMessageBox::critical over itself when its button is pressed, as the program's report opens.
//   ReferenceMessageBox WINDOW_CAPTION BOX_CAPTION TEXT
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    QWidget window;
    window.setWindowTitle(arguments[1]);
    auto* button = new QPushButton(QStringLiteral("Melden"), &window);
    // A click anywhere in the window presses it.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    window.resize(400, 300);
    QObject::connect(button, &QPushButton::clicked, &window,
        [&] { QMessageBox::critical(&window, arguments[2], arguments[3]); });
    window.show();
    return QApplication::exec();
}
