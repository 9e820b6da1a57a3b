#pragma once

#include <QtGlobal>

#include <array>

// The ChaCha20 block function of RFC 8439: 64 bytes of key stream for one block.
using ChaChaKey = std::array<quint32, 8>;
using ChaChaNonce = std::array<quint32, 3>;
using ChaChaBlock = std::array<quint32, 16>;

ChaChaBlock ChaCha20Block(const ChaChaKey& key, quint32 counter, const ChaChaNonce& nonce);
