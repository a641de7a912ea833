#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvek {

/// Standard Base64, on one line. Decoding skips bytes outside the alphabet and stops at the first
/// "="; a last group without its padding is dropped.
class MVBase64Encode {
public:
    static std::string encode(std::string_view bytes);

    /// Decodes into `output`, which needs room for three quarters of `length`. Returns 0, or 1 when a
    /// single character stands before the padding.
    static int decodeBase64(const char* text, std::size_t length, char* output, std::size_t* outputLength);
    /// The same into a text of its own. A failure gives nothing and is announced on standard output.
    static std::optional<std::string> decodeBase64(std::string_view text);
    static std::optional<std::string> decode(const char* text) { return decodeBase64(text ? text : ""); }
};

}  // namespace morvek

/// The name under which the legacy settings know the same codec.
class Base64Encode {
public:
    static std::string base64Encode(std::string_view bytes) { return morvek::MVBase64Encode::encode(bytes); }
    static std::optional<std::string> base64Decode(std::string_view text) {
        return morvek::MVBase64Encode::decodeBase64(text);
    }
};
