#include "foundation/coding/MVEncryptRC4.h"

#include <array>
#include <numeric>

#include "foundation/coding/MVBase64Encode.h"

namespace morvek {

std::optional<std::string> MVEncryptRC4::encrypt(const std::string& text, std::string_view key) {
    const auto bytes = MVEncryptRC4RC4(text.substr(0, text.find('\0')), key);
    return bytes ? std::optional(MVBase64Encode::encode(*bytes)) : std::nullopt;
}

std::optional<std::string> MVEncryptRC4::decrypt(std::string_view text, std::string_view key) {
    return MVEncryptRC4RC4(MVBase64Encode::decode(text).value_or(""), key);
}

std::optional<std::string> MVEncryptRC4RC4(std::string data, std::string_view key) {
    if (key.empty()) return std::nullopt;
    std::array<unsigned char, 256> state{};
    std::iota(state.begin(), state.end(), 0);

    // The indices are bytes, so they wrap at 256 by themselves.
    unsigned char j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        MVEncryptRC4Swap(state[i], state[j]);
    }
    unsigned char i = j = 0;
    for (char& byte : data) {
        j += state[++i];
        MVEncryptRC4Swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % state.size()]);
    }
    return data;
}

void MVEncryptRC4Swap(unsigned char& a, unsigned char& b) { std::swap(a, b); }

}  // namespace morvek
