#include "RandomSources.h"

#include <windows.h>

#include <bcrypt.h>

#include <system_error>

namespace {

using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);

// Loaded on the first draw rather than imported: under Wine, bcrypt.dll brings in a
// cryptography library that makes start-up markedly slower and the process larger
// (bench/startup.py --wine shows it). From System32 only: a bcrypt.dll beside the exe would
// otherwise supply the generator's key.
GenRandom systemGenRandom()
{
    static const GenRandom function = [] {
        HMODULE library = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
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
