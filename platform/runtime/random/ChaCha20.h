#pragma once

#include <cstdint>

#include <array>

// The ChaCha20 block function of RFC 8439: 64 bytes of key stream for one block.
using ChaChaKey = std::array<std::uint32_t, 8>;
using ChaChaNonce = std::array<std::uint32_t, 3>;
using ChaChaBlock = std::array<std::uint32_t, 16>;

ChaChaBlock ChaCha20Block(const ChaChaKey& key, std::uint32_t counter, const ChaChaNonce& nonce);
