/*
 * Holds a picture as a flat array of four-byte pixels, which other code uploads, compresses and
 * copies as raw bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The order of the members is the byte order that the OpenGL upload and the file formats expect.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Image {
    // Both picture decoders refuse anything wider or taller.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Image blank(int width, int height) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    }

    // Unchecked: the caller keeps x and y within the picture. With a width of 10, (3, 2) is
    // element 23.
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
