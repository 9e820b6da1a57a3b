#include "SystemDllSearch.h"

#include <windows.h>

void RestrictDllSearchToSystem()
{
    // Looked up rather than imported: Windows 7 without update KB2533623 lacks it and would
    // refuse to start the exe. There the draw's own LoadLibraryExW fails instead of loading
    // from the exe's folder.
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDllDirectories = reinterpret_cast<SetDirectories>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefaultDllDirectories)
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
