#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Letters cut from pictures, the pages, as a ".fnt" file in text form describes them. All measures
/// are in pixels.
class BitmapFont : public Ref {
public:
    struct Glyph {
        /// Null for a character without ink.
        RefPtr<SpriteFrame> frame;
        int page = 0;
        /// The picture's top left, rightwards of the pen and down from the top of the line.
        Vec2 offset;
        float advance = 0;
    };

    /// Null when the file or one of its pages is missing or damaged.
    static BitmapFont* create(const std::string& file) { return make<BitmapFont>(file); }
    bool init(const std::string& file);

    const std::string& file() const { return file_; }
    /// The pictures' file names, in page order.
    const std::vector<std::string>& pages() const { return pages_; }
    float lineHeight() const { return lineHeight_; }

    /// Null, and reported, when the font lacks the character.
    const Glyph* glyph(char32_t character) const;
    /// What the pen moves by between these two, besides the first one's advance.
    float kerning(char32_t first, char32_t second) const;

private:
    class Record;

    bool addPage(const Record& record);
    bool addGlyph(const Record& record);

    std::string file_;
    std::vector<std::string> pages_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
