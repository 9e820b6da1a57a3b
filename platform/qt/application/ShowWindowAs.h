#pragma once

class QWidget;

// Shows the window as the show command says: maximised, minimised and not activated, or
// normally for any other command.
void ShowWindowAs(QWidget& window, int showCommand);
