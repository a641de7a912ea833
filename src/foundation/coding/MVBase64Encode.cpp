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

/// Writes the first `count` bytes of a group of 24 bits, and returns their end.
char* writeGroup(char* output, unsigned group, int count) {
    for (int i = 0; i < count; ++i) *output++ = static_cast<char>(group >> (16 - 8 * i));
    return output;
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

int MVBase64Encode::decodeBase64(const char* text, std::size_t length, char* output,
                                 std::size_t* outputLength) {
    const std::string_view whole(text, length);
    const std::string_view digits = whole.substr(0, whole.find('='));
    char* end = output;
    unsigned group = 0;
    int pending = 0;
    for (const unsigned char character : digits) {
        if (kValues[character] < 0) continue;
        group |= kValues[character] << (18 - 6 * pending);
        if (++pending < 4) continue;
        end = writeGroup(end, group, 3);
        group = pending = 0;
    }

    const bool isPadded = digits.size() < length;
    if (isPadded) end = writeGroup(end, group, pending - 1);
    *outputLength = end - output;
    if (!isPadded || pending != 1) return 0;
    std::fputs("base64Decode: encoding incomplete: at least 2 bits missing", stderr);
    return 1;
}

std::optional<std::string> MVBase64Encode::decodeBase64(std::string_view text) {
    std::string bytes(text.size() * 3 / 4, '\0');
    std::size_t length = 0;
    if (decodeBase64(text.data(), text.size(), bytes.data(), &length) != 0) {
        std::fputs("Base64Utils: error decoding", stdout);
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace morvek
