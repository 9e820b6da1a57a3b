#pragma once

// Makes every later DLL load look in System32 only, never in the exe's own folder (which may be
// a download folder holding a planted DLL) nor the current directory or PATH.
void RestrictDllSearchToSystem();
