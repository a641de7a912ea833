#include "foundation/coding/MVBase64Encode.h"

#include <array>
#include <cstdio>

namespace morvek {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// By byte; -1 outside the alphabet.
constexpr auto kValues = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[kAlphabet[i]] = i;
    return values;
}();

/// Appends the first `count` bytes of a group of 24 bits.
void appendGroup(std::string& bytes, unsigned group, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(group >> (16 - 8 * i));
}

}  // namespace

std::string MVBase64Encode::encode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view three = bytes.substr(start, 3);
        unsigned group = 0;
        for (std::size_t i = 0; i < three.size(); ++i)
            group |= static_cast<unsigned char>(three[i]) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= three.size() ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> MVBase64Encode::decodeBase64(std::string_view text) {
    const std::size_t padding = text.find('=');
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int pending = 0;
    for (const unsigned char character : text.substr(0, padding)) {
        if (kValues[character] < 0) continue;
        group |= kValues[character] << (18 - 6 * pending);
        if (++pending < 4) continue;
        appendGroup(bytes, group, 3);
        group = pending = 0;
    }
    if (padding == std::string_view::npos) return bytes;
    if (pending == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing", stderr);
        return std::nullopt;
    }
    appendGroup(bytes, group, pending - 1);
    return bytes;
}

std::optional<std::string> MVBase64Encode::decode(std::string_view text) {
    auto bytes = decodeBase64(text);
    if (!bytes) std::fputs("Base64Utils: error decoding", stdout);
    return bytes;
}

}  // namespace morvek
