#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvek {

/// The cipher of the save file: RC4, then Base64. It keeps casual eyes out and is no protection
/// beyond that. Both operations give nothing for an empty key.
class MVEncryptRC4 {
public:
    /// Takes the text up to its first zero byte.
    static std::optional<std::string> encrypt(const std::string& text, std::string_view key);
    /// Empty when the text is not Base64.
    static std::optional<std::string> decrypt(std::string_view text, std::string_view key);
};

/// Plain RC4, which is its own inverse. Nothing for an empty key.
std::optional<std::string> MVEncryptRC4RC4(std::string data, std::string_view key);
void MVEncryptRC4Swap(unsigned char& a, unsigned char& b);

}  // namespace morvek
