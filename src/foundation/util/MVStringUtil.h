#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Values.h"

namespace morvek {

/// Replacing and splitting text. An empty separator or search text occurs nowhere.
class MVStringUtil {
public:
    static void replaceStringWithString(engine::String* text, const std::string& from, const std::string& to);
    static engine::String* stringByReplacingOccurrencesOfString(const engine::String* text,
                                                                const std::string& from,
                                                                const std::string& to);

    /// Appends every piece to `pieces`, empty ones too.
    static void splitStr(const std::string& text, const std::string& separator,
                         std::vector<std::string>& pieces);
    /// Empty pieces become `fill`. No pieces at all for an empty text or separator.
    static std::vector<std::string> split(const std::string& text, const std::string& separator,
                                          const std::string& fill);
    /// The pieces that are not empty, as Strings; null for a null or empty text.
    static engine::Array* componentsSeparatedByString(engine::String* text, const std::string& separator);

    /// Reads "{a,b}" into two pieces.
    static bool splitWithFormString(const char* text, std::vector<std::string>& pieces);
    /// Read "{x,y}" and "{{x,y},{w,h}}"; zero for any other text.
    static engine::Vec2 Vec2FromString(const char* text);
    static engine::Rect RectFromString(const char* text);
};

}  // namespace morvek

/// The pieces of `text` that are not empty; an empty separator gives the whole text.
std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separator);
