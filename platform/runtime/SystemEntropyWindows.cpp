#include "RandomSources.h"

#include <windows.h>

#include <bcrypt.h>

#include <system_error>

namespace {

using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);

// Loaded on the first draw rather than imported: under Wine, bcrypt.dll brings in a
// cryptography library that makes start-up markedly slower and the process larger
// (bench/startup.py --wine shows it).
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
