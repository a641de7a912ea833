#pragma once

#include <array>

#include "foundation/json/MVJsonBase.h"

namespace morvek {

/// Reads JSON text into dictionaries, arrays, Strings, MVNumbers and MVNulls. It lets a missing
/// comma pass.
class MVJsonParser : public MVJsonBase, public MVJsonParserInterface {
public:
    engine::Ref* objectWithString(const char* text) override;

private:
    using Value = engine::RefPtr<engine::Ref>;

    /// The bytes that end a run of plain string content, as a terminated text: the quote, the backslash
    /// and the 31 control characters.
    using StopSet = std::array<char, 34>;
    static constexpr StopSet initialize();
    static const StopSet m_ctrl;

    // Each step reads on from the cursor and gives false after adding its error to the trace.
    bool scanObject(Value& value);
    bool scanRestOfDictionary(Value& value);
    bool scanRestOfArray(Value& value);
    bool scanRestOfString(std::string& text);
    bool scanRestOfTrue(Value& value);
    bool scanRestOfFalse(Value& value);
    bool scanRestOfNull(Value& value);
    bool scanNumber(Value& value);
    bool scanEscape(std::string& text);
    bool scanUnicodeChar(char32_t& character);
    bool scanHexQuad(char32_t& unit);
    bool scanSeparator(char closing, const char* complaint);
    bool scanIsAtEnd();

    void skipWhitespace();
    bool skipDigits();
    bool take(std::string_view expected);

    const char* cursor_ = nullptr;
};

}  // namespace morvek
