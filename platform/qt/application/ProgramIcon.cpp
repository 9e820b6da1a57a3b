#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include "MAINICON_ARGB.h"

// From its pixels compiled in: a file or a resource would go through the image and icon-engine
// plugins and load every one of them at start-up, and Qt's XPM reader parses every pixel
// before the first frame.
QIcon ProgramIcon()
{
    const QImage pixels(reinterpret_cast<const uchar*>(MAINICON_ARGB), MAINICON_WIDTH,
        MAINICON_HEIGHT, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(pixels));
}
