/*
 * Defines the program-wide initialisation hook and application pointer, both null at first.
 */
#include "ApplicationBase.h"

void (*InitProc)() = nullptr;

TApplication* Application = nullptr;
