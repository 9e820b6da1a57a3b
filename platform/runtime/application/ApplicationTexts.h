#pragma once

#include "String.h"

// The default title: the executable's file name without directory and without anything from
// its first "." on, every character after the first in lower case ("DRAW.EXE" gives "Draw").
String ApplicationTitle(const String& executablePath);

// A failure message as reported: with a "." appended when its last character sorts after ".".
String ReportedMessage(const String& message);
