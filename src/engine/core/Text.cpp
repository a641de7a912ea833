/*
 * Formats and parses numbers in the "C" locale, whatever locale the process uses, and converts
 * between UTF-8 and code points. Malformed input never fails: it turns into replacement
 * characters.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

locale_t plainLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool isScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // C0 and C1 could only begin overlong forms, and leads above F4 pass the last code point.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload bits. For C3 A9 that is 3, and 3 << 6 | 0x29 gives E9.
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The offending byte is left in place, so C3 41 yields a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes require.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return code >= kSmallest[trailing] && isScalarValue(code) ? code : kReplacement;
}

}  // namespace

std::string format(const char* pattern, ...) {
    // Switches the locale for this thread alone, and it must be restored before any return.
    const locale_t previous = uselocale(plainLocale());
    va_list arguments;
    va_start(arguments, pattern);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, pattern, arguments);
    va_end(arguments);
    uselocale(previous);
    if (length < 0) return {};

    std::string text(buffer, length);
    std::free(buffer);
    return text;
}

int parseInt(std::string_view text) {
    // "3000000000" becomes INT_MAX rather than wrapping round.
    return static_cast<int>(std::clamp<long long>(parseInt64(text), INT_MIN, INT_MAX));
}

long long parseInt64(std::string_view text) {
    // The copy supplies the terminating zero that a view may lack. Text without a leading number
    // gives 0.
    return strtoll_l(std::string(text).c_str(), nullptr, 10, plainLocale());
}

double parseDouble(std::string_view text) {
    return strtod_l(std::string(text).c_str(), nullptr, plainLocale());
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isScalarValue(code)) code = kReplacement;
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
        // E9 has one trailing byte: C0 | 3 is C3, then 80 | 29 is A9.
        text += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

// The slash is kept, and a path without one gives an empty folder.
std::string folderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

}  // namespace engine
