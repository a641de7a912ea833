/*
 * Turns JSON text into value objects by recursive descent over one shared cursor. objectWithString
 * resets the error trace, the depth and the cursor, then calls scanObject, which picks a scanner
 * from the leading character; the dictionary and array scanners call scanObject again for what
 * they contain. The cursor moves on as characters are accepted. A failure travels up as false, and
 * several callers add an error of their own, so the trace can lead from the inner cause to its
 * surroundings. The text must end in a null byte, since that is what marks its end.
 */
#include "foundation/json/MVJsonParser.h"

#include <charconv>
#include <cstring>
#include <numeric>

#include "engine/core/Text.h"
#include "foundation/values/MVNull.h"
#include "foundation/values/MVNumber.h"

using namespace engine;

namespace morvek {
namespace {

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

constexpr MVJsonParser::StopSet MVJsonParser::initialize() {
    // The iota range stops one short of the end, which leaves the last element zero so that
    // strcspn can read the array as a C string: 2 + 31 + 1 = 34.
    StopSet stops{'"', '\\'};
    std::iota(stops.begin() + 2, stops.end() - 1, '\x01');
    return stops;
}

constinit const MVJsonParser::StopSet MVJsonParser::m_ctrl = initialize();

Ref* MVJsonParser::objectWithString(const char* text) {
    clearErrorTrace();
    // A failed parse leaves nested containers without lowering the depth again, so each run has to
    // start from zero.
    depth = 0;
    cursor_ = text;

    Value value;
    const auto isContainer = [&] {
        return dynamic_cast<Dictionary*>(value.get()) || dynamic_cast<Array*>(value.get());
    };
    // The order matters: null is ruled out before anything reads the cursor, and the container
    // test comes last. So "[1] x" is refused as trailing garbage, while "5" is read in full and
    // then refused as a fragment.
    const bool isRead = (text || fail(JsonNoInput, "Json string is NULL")) && scanObject(value) &&
                        (scanIsAtEnd() || fail(JsonTrailingGarbage, "Garbage after JSON")) &&
                        (isContainer() || fail(JsonFragment, "Valid fragment, but not JSON"));
    return isRead ? ReleasePool::add(value) : nullptr;
}

bool MVJsonParser::scanObject(Value& value) {
    if (scanIsAtEnd()) return fail(JsonEndOfInput, "Unexpected end of string");
    // Numbers are handled ahead of the switch because scanNumber needs the sign or first digit
    // still under the cursor. The switch consumes its character, so the other scanners start one
    // further on.
    if (*cursor_ == '-' || isDigit(*cursor_)) return scanNumber(value);

    switch (*cursor_++) {
        case '{': return scanRestOfDictionary(value);
        case '[': return scanRestOfArray(value);
        case 't': return scanRestOfTrue(value);
        case 'f': return scanRestOfFalse(value);
        case 'n': return scanRestOfNull(value);
        case '+': return fail(JsonBadNumber, "Leading + disallowed in number");
        case '"': {
            std::string text;
            if (!scanRestOfString(text)) return false;
            value = makeOwned<String>(std::move(text));
            return true;
        }
        default: return fail(JsonBadSyntax, "Unrecognised leading character");
    }
}

bool MVJsonParser::scanRestOfDictionary(Value& value) {
    if (!descend()) return false;
    const auto dictionary = makeOwned<Dictionary>();
    value = dictionary;
    // scanIsAtEnd is more than a test here: it also skips the whitespace before a key or the
    // closing brace.
    while (!scanIsAtEnd()) {
        if (take("}")) {
            --depth;
            return true;
        }
        std::string key;
        if (!take("\"") || !scanRestOfString(key)) return fail(JsonBadSyntax, "Object key string expected");
        skipWhitespace();
        if (!take(":")) return fail(JsonBadSyntax, "Expected ':' separating key and value");

        Value member;
        // The inner scan has recorded its own cause by now; the key tells where in the object it
        // happened.
        if (!scanObject(member))
            return fail(JsonBadSyntax, format("Object value expected for key: %s", key.c_str()));
        dictionary->set(std::move(key), member);
        if (!scanSeparator('}', "Trailing comma disallowed in object")) return false;
    }
    return fail(JsonEndOfInput, "End of input while parsing object");
}

bool MVJsonParser::scanRestOfArray(Value& value) {
    if (!descend()) return false;
    const auto array = makeOwned<Array>();
    value = array;
    while (!scanIsAtEnd()) {
        if (take("]")) {
            --depth;
            return true;
        }
        Value element;
        // A doubled comma ends up here: in "[1,,2]" scanSeparator takes the first one and
        // scanObject rejects the second as a leading character.
        if (!scanObject(element)) return fail(JsonBadSyntax, "Expected value while parsing array");
        array->add(element);
        if (!scanSeparator(']', "Trailing comma disallowed in array")) return false;
    }
    return fail(JsonEndOfInput, "End of input while parsing array");
}

// Succeeds without a comma, so "[1 2]" gives two elements, but refuses a closing bracket right
// after one, as in "[1,]". At the end of the text it gives true and leaves the error to the
// caller's loop.
bool MVJsonParser::scanSeparator(char closing, const char* complaint) {
    skipWhitespace();
    if (!take(",")) return true;
    skipWhitespace();
    return *cursor_ != closing || fail(JsonTrailingComma, complaint);
}

// Starts after the opening quote. Whole runs of ordinary bytes are appended at once, then the byte
// that stopped the run decides what follows. Bytes from 0x80 up are not in the stop set, so UTF-8
// sequences are copied as they are.
bool MVJsonParser::scanRestOfString(std::string& text) {
    do {
        const std::size_t plain = std::strcspn(cursor_, m_ctrl.data());
        text.append(cursor_, plain);
        cursor_ += plain;
        if (take("\"")) return true;
        if (!take("\\"))
            return fail(JsonControlCharacter, format("Unescaped control character '0x%x'", *cursor_));
        if (!scanEscape(text)) return false;
    } while (*cursor_);
    return fail(JsonEndOfInput, "Unexpected EOF while parsing string");
}

bool MVJsonParser::scanEscape(std::string& text) {
    if (take("u")) {
        char32_t character = 0;
        if (!scanUnicodeChar(character)) return fail(JsonBadUnicode, "Broken unicode character");
        text += encodeUtf8({&character, 1});
        return true;
    }
    // The position found here picks the replacement from the literal further down, so both must
    // keep the same order: n is at 5, and so is the newline. The view excludes its terminator, so
    // a backslash at the very end counts as illegal and the cursor does not step past the null
    // byte.
    const std::size_t index = std::string_view("\"\\/bfnrt").find(*cursor_);
    if (index == std::string_view::npos) {
        return fail(JsonBadEscape,
                    format("Illegal escape sequence '0x%x'", static_cast<signed char>(*cursor_) & 0xFFFF));
    }
    text += "\"\\/\b\f\n\r\t"[index];
    ++cursor_;
    return true;
}

bool MVJsonParser::scanUnicodeChar(char32_t& character) {
    if (!scanHexQuad(character)) return fail(JsonBadUnicode, "Missing hex quad");
    if (isLowSurrogate(character)) return fail(JsonBadUnicode, "Invalid high character in surrogate pair");
    if (!isHighSurrogate(character)) return true;

    char32_t low = 0;
    if (!take("\\u") || !scanHexQuad(low))
        return fail(JsonBadUnicode, "Missing low character in surrogate pair");
    if (!isLowSurrogate(low)) return fail(JsonBadUnicode, "Invalid low surrogate char");
    // Each half carries 10 bits. For D83D DE00 this gives 0x10000 + 0x3D * 0x400 + 0x200 =
    // 0x1F600.
    character = 0x10000 + (character - 0xD800) * 0x400 + (low - 0xDC00);
    return true;
}

bool MVJsonParser::scanHexQuad(char32_t& unit) {
    unsigned value = 0;
    // strnlen keeps the range inside the text when fewer than four characters remain. Parsing
    // stops at the first character that is not a hex digit, so "12G4" yields a length of 2 and
    // fails with the cursor unmoved.
    if (std::from_chars(cursor_, cursor_ + strnlen(cursor_, 4), value, 16).ptr - cursor_ != 4) {
        return fail(JsonBadUnicode, "Missing hex digit in quad");
    }
    cursor_ += 4;
    unit = value;
    return true;
}

bool MVJsonParser::scanRestOfTrue(Value& value) {
    value = MVNumber::create(true);
    return take("rue") || fail(JsonBadSyntax, "Expected 'true'");
}

bool MVJsonParser::scanRestOfFalse(Value& value) {
    value = MVNumber::create(false);
    return take("alse") || fail(JsonBadSyntax, "Expected 'false'");
}

bool MVJsonParser::scanRestOfNull(Value& value) {
    value = MVNull::create();
    return take("ull") || fail(JsonBadSyntax, "Expected 'null'");
}

bool MVJsonParser::scanNumber(Value& value) {
    const char* start = cursor_;
    take("-");
    if (take("0")) {
        if (isDigit(*cursor_)) return fail(JsonBadNumber, "Leading 0 disallowed in number");
    } else if (!skipDigits()) {
        // Reached only after a minus, because scanObject comes here on a minus or a digit and a
        // digit would have been skipped.
        return fail(JsonBadNumber, "No digits after initial minus");
    }
    if (take(".") && !skipDigits()) return fail(JsonBadNumber, "No digits after decimal point");
    if (take("e") || take("E")) {
        // At most one sign is taken, so "1e+-5" fails on the missing digits.
        if (!take("+")) take("-");
        if (!skipDigits()) return fail(JsonBadNumber, "No digits after exponent");
    }
    const String digits({start, cursor_});
    value = MVNumber::create(&digits);
    return true;
}

bool MVJsonParser::scanIsAtEnd() {
    skipWhitespace();
    return *cursor_ == '\0';
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
void MVJsonParser::skipWhitespace() {
    while (*cursor_ == ' ' || (*cursor_ >= '\t' && *cursor_ <= '\r')) ++cursor_;
}

bool MVJsonParser::skipDigits() {
    const char* start = cursor_;
    while (isDigit(*cursor_)) ++cursor_;
    return cursor_ != start;
}

// Moves the cursor on a full match and otherwise leaves it, so alternatives can be tried in turn.
// strncmp stops at the null byte, so a remainder shorter than the expected text is a plain
// mismatch.
bool MVJsonParser::take(std::string_view expected) {
    if (std::strncmp(cursor_, expected.data(), expected.size()) != 0) return false;
    cursor_ += expected.size();
    return true;
}

}  // namespace morvek
