/*
 * Reads and appends lines directly in the list widget, keeping no copy here.
 */
#include "TStrings.h"

#include "QtString.h"

#include <QListWidget>

TStrings::TStrings(QListWidget& list)
    : list_(list)
{
}

void TStrings::Add(const String& line) { list_.addItem(ToQString(line)); }

int TStrings::Count() const { return list_.count(); }

// The index must be from 0 to Count() - 1, as item() gives null for any other.
String TStrings::operator[](int index) const { return FromQString(list_.item(index)->text()); }
