// A bcrypt.dll as an attacker would leave it in a download folder: when loaded, it leaves a
// marker file beside itself, and its generator gives nothing but zeros.
#include <windows.h>

#include <cstring>

namespace {

void leaveMarker(HMODULE self)
{
    wchar_t path[MAX_PATH + 16] = {};
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    wcscat(path, L".loaded");
    HANDLE marker = CreateFileW(
        path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE)
        CloseHandle(marker);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        leaveMarker(self);
    return TRUE;
}

extern "C" __declspec(dllexport) LONG WINAPI
    BCryptGenRandom(void* /*algorithm*/, unsigned char* buffer, ULONG size, ULONG /*flags*/)
{
    std::memset(buffer, 0, size);
    return 0;
}
