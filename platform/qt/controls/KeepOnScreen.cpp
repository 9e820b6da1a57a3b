/*
 * Moves a window whose frame reaches beyond its screen's available area back inside.
 */
#include "KeepOnScreen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int keptInside(int start, int length, int areaStart, int areaLength)
{
    // In an area from 0 to 1000, a length of 300 moves start 900 to 700 and -50 to 0. A length of
    // 1200 gives 0: the near edge wins.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

void KeepOnScreen(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint kept(keptInside(frame.x(), frame.width(), area.x(), area.width()),
        keptInside(frame.y(), frame.height(), area.y(), area.height()));
    if (kept != frame.topLeft())
        window.move(kept);
}
