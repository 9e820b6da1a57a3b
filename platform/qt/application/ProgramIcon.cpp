#include "ProgramIcon.h"

#include <QPixmap>

#include "MAINICON.xpm"

// Decoded from the image compiled in, by Qt's own XPM reader: a file or a resource would go
// through the image and icon-engine plugins, and load every one of them at start-up.
QIcon ProgramIcon() { return QIcon(QPixmap(MAINICON)); }
