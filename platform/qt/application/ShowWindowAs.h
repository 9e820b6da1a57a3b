#pragma once

#include "ShowCommand.h"

class QWidget;

// Shows the window as the show command says: maximised, minimised and not activated, or
// normally.
void ShowWindowAs(QWidget& window, ShowCommand showCommand);
