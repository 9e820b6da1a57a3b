/*
 * Reads and adds list box lines through window messages, keeping no copy of them.
 */
#include "TStrings.h"

#include "WinString.h"

TStrings::TStrings(HWND list)
    : list_(list)
{
}

void TStrings::Add(const String& line)
{
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOf(line)));
}

int TStrings::Count() const { return static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0)); }

String TStrings::operator[](int index) const
{
    // The index must be below Count(); the length leaves out the terminating null that LB_GETTEXT
    // also writes.
    String line(static_cast<std::size_t>(SendMessageW(list_, LB_GETTEXTLEN, index, 0)), u'\0');
    SendMessageW(list_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
    return line;
}
