/*
 * Forwards to the list widget, which holds the lines; an index must lie between 0 and Count() - 1.
 */
#include "TStrings.h"

#include <QListWidget>

TStrings::TStrings(QListWidget& list)
    : list_(list)
{
}

void TStrings::Add(const QString& line) { list_.addItem(line); }

int TStrings::Count() const { return list_.count(); }

QString TStrings::operator[](int index) const { return list_.item(index)->text(); }
