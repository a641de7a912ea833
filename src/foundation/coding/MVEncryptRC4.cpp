#include "foundation/coding/MVEncryptRC4.h"

#include <array>
#include <numeric>

#include "foundation/coding/MVBase64Encode.h"

namespace morvek {
namespace {

std::optional<std::string> withKeyStream(std::string text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    MVEncryptRC4RC4(bytes, text.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                    bytes);
    return text;
}

}  // namespace

std::optional<std::string> MVEncryptRC4::encrypt(const std::string& text, std::string_view key) {
    const auto bytes = withKeyStream(text.substr(0, text.find('\0')), key);
    return bytes ? std::optional(MVBase64Encode::encode(*bytes)) : std::nullopt;
}

std::optional<std::string> MVEncryptRC4::decrypt(std::string_view text, std::string_view key) {
    return withKeyStream(MVBase64Encode::decodeBase64(text).value_or(""), key);
}

const unsigned char* MVEncryptRC4RC4(const unsigned char* data, std::size_t length, const unsigned char* key,
                                     std::size_t keyLength, unsigned char* output,
                                     std::size_t* outputLength) {
    if (!data || !key || !output || keyLength == 0) return data;
    std::array<unsigned char, 256> state{};
    std::iota(state.begin(), state.end(), 0);

    // The indices are bytes, so they wrap at 256 by themselves.
    unsigned char j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % keyLength];
        MVEncryptRC4Swap(state[i], state[j]);
    }
    unsigned char i = j = 0;
    for (std::size_t at = 0; at < length; ++at) {
        j += state[++i];
        MVEncryptRC4Swap(state[i], state[j]);
        output[at] = data[at] ^ state[(state[i] + state[j]) % state.size()];
    }
    if (outputLength) *outputLength = length;
    return data + length;
}

void MVEncryptRC4Swap(unsigned char& a, unsigned char& b) { std::swap(a, b); }

}  // namespace morvek
