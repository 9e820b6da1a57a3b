#include "ShowWindowAs.h"

#include "ShowCommand.h"

#include <QWidget>

void ShowWindowAs(QWidget& window, int showCommand)
{
    switch (showCommand) {
    case ShowCommand::Maximized:
        window.showMaximized();
        break;
    case ShowCommand::MinimizedNoActivate:
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    default:
        window.show();
        break;
    }
}
