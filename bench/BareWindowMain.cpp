// The reference program for the whole-process measure: a bare Qt window, nothing else.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
