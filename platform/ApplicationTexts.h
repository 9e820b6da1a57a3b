#pragma once

#include <QString>

// The default title: the executable's file name without directory and without anything from
// its first "." on, every character after the first in lower case ("DRAW.EXE" gives "Draw").
QString ApplicationTitle(const QString& executablePath);

// A failure message as reported: with a "." appended when its last character sorts after ".".
QString ReportedMessage(const QString& message);
