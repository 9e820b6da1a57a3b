#include "RandomSources.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

// The kernel's pool mixes several sources; it blocks only until it is first initialised.
void SystemEntropy::Fill(std::span<std::uint32_t> words)
{
    auto* bytes = reinterpret_cast<unsigned char*>(words.data());
    std::size_t remaining = words.size_bytes();
    while (remaining > 0) {
        const ssize_t got = getrandom(bytes, remaining, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        bytes += got;
        remaining -= static_cast<std::size_t>(got);
    }
}
