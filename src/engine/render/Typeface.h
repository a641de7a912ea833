#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// Sets text in the package's fonts. "Font/Fonts.plist" maps a font name to its files, of which the
/// first that has a character draws it. All measures are in pixels.
class Typeface {
public:
    Typeface(const std::string& name, float pixelSize);

    /// Cuts `text` at line feeds and, when `maxWidth` is above 0, wherever a line would pass it.
    std::vector<std::u32string> wrap(const std::string& text, float maxWidth) const;
    Size measure(const std::vector<std::u32string>& lines) const;
    /// White letters, in a picture of the measured size.
    Image render(const std::vector<std::u32string>& lines, HorizontalAlignment alignment) const;

private:
    struct Font;
    struct Run;

    Font* fontFor(char32_t character) const;
    std::vector<Run> split(std::u32string_view line) const;
    int widthOf(std::u32string_view line) const;

    std::vector<Font*> fonts_;
    int size_;
};

}  // namespace engine
