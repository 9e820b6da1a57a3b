#include "RandomSources.h"

#include <windows.h>

#include <bcrypt.h>

#include <system_error>

namespace {

using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);

// bcrypt.dll is loaded on the first draw, not at start-up, where under Wine it brings in a
// cryptography library: with it (and comctl32, no longer used) imported, start-up took 1.32 and
// peak memory 1.28 times a bare window's; without, 1.08 and 1.02 (bench/startup.py --wine).
GenRandom systemGenRandom()
{
    static const GenRandom function = [] {
        HMODULE library = LoadLibraryW(L"bcrypt.dll");
        return library ? reinterpret_cast<GenRandom>(
                   reinterpret_cast<void*>(GetProcAddress(library, "BCryptGenRandom")))
                       : nullptr;
    }();
    if (!function)
        throw std::system_error(
            static_cast<int>(GetLastError()), std::system_category(), "bcrypt.dll");
    return function;
}

} // namespace

void SystemEntropy::Fill(std::span<std::uint32_t> words)
{
    const NTSTATUS status = systemGenRandom()(nullptr, reinterpret_cast<PUCHAR>(words.data()),
        static_cast<ULONG>(words.size_bytes()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status))
        throw std::system_error(
            static_cast<int>(status), std::system_category(), "BCryptGenRandom");
}
