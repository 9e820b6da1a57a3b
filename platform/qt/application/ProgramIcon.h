#pragma once

#include <QIcon>

// The program's icon MAINICON, as every window of the program shows it.
QIcon ProgramIcon();
