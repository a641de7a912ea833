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

/// Plain RC4, which is its own inverse; `output` may be `data`. Returns the end of what it has read:
/// `data` itself, with nothing written, when a buffer is null or the key is empty.
const unsigned char* MVEncryptRC4RC4(const unsigned char* data, std::size_t length, const unsigned char* key,
                                     std::size_t keyLength, unsigned char* output,
                                     std::size_t* outputLength = nullptr);
void MVEncryptRC4Swap(unsigned char& a, unsigned char& b);

}  // namespace morvek
