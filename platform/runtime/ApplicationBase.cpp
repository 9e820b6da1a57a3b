/*
 * Defines the initialisation hook, null until something sets it.
 */
#include "ApplicationBase.h"

void (*InitProc)() = nullptr;
