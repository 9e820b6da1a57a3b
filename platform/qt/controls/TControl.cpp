/*
 * Gives a control's widget its design's name, by which findChild can find it, and its place in the
 * parent.
 */
#include "TControl.h"

#include "QtString.h"

#include <QWidget>

TControl::TControl(QWidget& widget, const ControlDesign& design)
{
    widget.setObjectName(ToQString(design.name));
    const Bounds& place = design.bounds;
    widget.setGeometry(place.left, place.top, place.width, place.height);
}
