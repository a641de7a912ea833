/*
 * Splitting is the base of everything here: replacing joins the pieces with another text, and the
 * readers of points and rectangles cut at braces and commas. splitStr appends at least one piece,
 * whatever the input, and callers rely on that when they take the first one.
 */
#include "foundation/util/MVStringUtil.h"

#include <optional>

#include "engine/core/Text.h"

using namespace engine;

namespace morvek {
namespace {

constexpr auto kNowhere = std::string::npos;

std::optional<Vec2> readPair(const char* text) {
    std::vector<std::string> pieces;
    if (!MVStringUtil::splitWithFormString(text, pieces)) return std::nullopt;
    return Vec2{static_cast<float>(parseDouble(pieces[0])), static_cast<float>(parseDouble(pieces[1]))};
}

}  // namespace

void MVStringUtil::replaceStringWithString(String* text, const std::string& from, const std::string& to) {
    if (!text) return;
    std::vector<std::string> pieces;
    splitStr(text->text(), from, pieces);
    std::string result = pieces.front();
    // Inserted text is not searched again, so replacing "a" with "aa" ends.
    for (std::size_t i = 1; i < pieces.size(); ++i) result += to + pieces[i];
    text->setText(result);
}

String* MVStringUtil::stringByReplacingOccurrencesOfString(const String* text, const std::string& from,
                                                           const std::string& to) {
    String* copy = text ? String::create(text->text()) : nullptr;
    replaceStringWithString(copy, from, to);
    return copy;
}

void MVStringUtil::splitStr(const std::string& text, const std::string& separator,
                            std::vector<std::string>& pieces) {
    std::size_t start = 0;
    // The search goes on behind each separator, so matches do not overlap: "aaa" split at "aa"
    // gives "" and "a".
    for (std::size_t end; !separator.empty() && (end = text.find(separator, start)) != kNowhere;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
}

std::vector<std::string> MVStringUtil::split(const std::string& text, const std::string& separator,
                                             const std::string& fill) {
    std::vector<std::string> pieces;
    if (!text.empty() && !separator.empty()) splitStr(text, separator, pieces);
    std::replace(pieces.begin(), pieces.end(), std::string(), fill);
    return pieces;
}

Array* MVStringUtil::componentsSeparatedByString(String* text, const std::string& separator) {
    if (!text || text->empty()) return nullptr;
    Array* components = Array::create();
    // The leading :: picks the global function, which drops empty pieces, over this member of the
    // same name.
    for (const std::string& piece : ::componentsSeparatedByString(text->text(), separator)) {
        // With an empty separator the array holds the caller's own String, not a copy.
        components->add(separator.empty() ? text : String::create(piece));
    }
    return components;
}

bool MVStringUtil::splitWithFormString(const char* text, std::vector<std::string>& pieces) {
    const std::string whole = text ? text : "";
    const std::size_t open = whole.find('{');
    const std::size_t close = whole.find('}');
    // A missing "{" is npos, the largest value, so the second test catches it. The last test
    // refuses a second "{" before the first "}".
    if (close == kNowhere || close <= open || whole.find('{', open + 1) < close) return false;

    splitStr(whole.substr(open + 1, close - open - 1), ",", pieces);
    // Pieces must arrive empty, since splitStr appends and the count covers older entries too. On
    // failure here they are cleared.
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) pieces.clear();
    return !pieces.empty();
}

Vec2 MVStringUtil::Vec2FromString(const char* text) { return readPair(text).value_or(Vec2{}); }

Rect MVStringUtil::RectFromString(const char* text) {
    const std::string whole = text ? text : "";
    std::vector<std::string> groups;
    // "{{1,2},{3,4}}" splits into "{{1,2", ",{3,4" and two empty groups, so fewer than four groups
    // means a brace is missing.
    splitStr(whole.substr(std::min(whole.find('{'), whole.size())), "}", groups);
    if (groups.size() < 4 || groups[1].find(',') == kNowhere) return {};

    // Each half gets back the "}" lost in splitting: dropping the outer brace gives "{1,2}", and
    // cutting behind the first comma gives "{3,4}".
    const auto origin = readPair((groups[0].substr(1) + '}').c_str());
    const auto size = readPair((groups[1].substr(groups[1].find(',') + 1) + '}').c_str());
    return origin && size ? Rect{*origin, {size->x, size->y}} : Rect{};
}

}  // namespace morvek

std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    morvek::MVStringUtil::splitStr(text, separator, pieces);
    // Skipped for an empty separator, so that an empty text still comes back as one piece.
    if (!separator.empty()) std::erase(pieces, "");
    return pieces;
}
