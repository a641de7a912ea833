#pragma once

#include <array>

#include "engine/render/Image.h"

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// The ".pvr.ccz" file: a version 3 PVR image of 32-bit pixels, deflated and then enciphered with
/// XTEA in counter mode. The packer writes it and the texture cache reads it.
namespace packed_texture {

std::string encode(const Image& image, const TextureKey& key);
/// Nothing for damaged bytes or the wrong key.
std::optional<Image> decode(std::string bytes, const TextureKey& key);

/// Reads a key written as 32 hexadecimal digits.
std::optional<TextureKey> parseKey(std::string_view digits);

}  // namespace packed_texture
}  // namespace engine
