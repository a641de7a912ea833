/*
 * Breaks text greedily: each pass of the loop takes one line off the front of what remains,
 * measured by the caller's function. Spaces at a wrapped edge count for nothing.
 */
#include "engine/core/LineWrap.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

bool isIdeograph(char32_t character) { return character >= 0x3400 && character <= 0x9FFF; }

/// A line may start after a space and before an ideograph, which keeps punctuation off its front.
bool canBreakBefore(std::u32string_view text, std::size_t index) {
    return text[index - 1] == U' ' || isIdeograph(text[index]);
}

std::u32string withoutTrailingSpaces(std::u32string_view text) {
    // For nothing but spaces, npos + 1 wraps round to 0 and the result is empty.
    return std::u32string(text.substr(0, text.find_last_not_of(U' ') + 1));
}

}  // namespace

std::vector<std::u32string> wrapLines(const std::string& text, float maxWidth,
                                      const std::function<float(std::u32string_view)>& widthOf) {
    std::vector<std::u32string> lines;
    const std::u32string characters = decodeUtf8(text);
    std::u32string_view rest = characters;
    const auto fits = [&](std::size_t length) {
        return widthOf(withoutTrailingSpaces(rest.substr(0, length))) <= maxWidth;
    };
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(U'\n'), rest.size());
        if (maxWidth <= 0 || end <= 1 || fits(end)) {
            lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            continue;
        }
        // At least one character is taken, however narrow the width, so the loop always advances.
        // It stops before `end`, which has just failed to fit.
        std::size_t longest = 1;
        while (fits(longest + 1)) ++longest;
        // With room for 4 equal characters, "aa bbb" has `longest` 4 and is cut at 3, giving "aa"
        // and then "bbb".
        std::size_t cut = longest;
        while (cut > 0 && !canBreakBefore(rest, cut)) --cut;
        if (cut == 0) cut = longest;
        lines.push_back(withoutTrailingSpaces(rest.substr(0, cut)));
        rest.remove_prefix(cut);
    }
    return lines;
}

}  // namespace engine
