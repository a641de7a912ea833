#pragma once

#include "foundation/coding/MVEncryptRC4.h"

// The cipher of the legacy preference store. It is the save file's, under its older names.

using RC4Encrypt = morvek::MVEncryptRC4;

inline void RC4(const unsigned char* data, std::size_t length, const unsigned char* key,
                std::size_t keyLength, unsigned char* output, std::size_t* outputLength) {
    morvek::MVEncryptRC4RC4(data, length, key, keyLength, output, outputLength);
}

inline void swap(unsigned char& a, unsigned char& b) { morvek::MVEncryptRC4Swap(a, b); }
