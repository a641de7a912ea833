#include "engine/render/BitmapFont.h"

#include <sstream>

#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// One line of the file: a word for its kind, then fields such as `id=0 file="two words.png"`.
class BitmapFont::Record {
public:
    explicit Record(std::string line) : line_(std::move(line)) {
        std::replace(line_.begin(), line_.end(), '\t', ' ');
    }

    bool is(const std::string& kind) const { return line_.starts_with(kind + ' '); }

    /// Empty when there is no such field.
    std::string_view text(const std::string& key) const {
        const std::size_t found = line_.find(' ' + key + '=');
        if (found == std::string::npos) return {};
        const std::string_view rest = std::string_view(line_).substr(found + key.size() + 2);
        if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
        return rest.substr(0, rest.find_first_of(" \r"));
    }
    int integer(const std::string& key) const { return parseInt(text(key)); }
    float pixels(const std::string& key) const { return static_cast<float>(integer(key)); }
    char32_t character(const std::string& key) const { return static_cast<char32_t>(integer(key)); }

private:
    std::string line_;
};

bool BitmapFont::init(const std::string& file) {
    const auto content = Files::read(file);
    if (!content) {
        MissingResource::report("font", file);
        return false;
    }
    file_ = file;

    std::istringstream lines(*content);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.is("common")) lineHeight_ = record.pixels("lineHeight");
        if (record.is("page") && !addPage(record)) return false;
        if (record.is("char") && !addGlyph(record)) return false;
        if (record.is("kerning"))
            kernings_[{record.character("first"), record.character("second")}] = record.pixels("amount");
    }
    return lineHeight_ > 0 && !pages_.empty();
}

bool BitmapFont::addPage(const Record& record) {
    if (record.integer("id") != std::ssize(pages_)) return false;
    pages_.push_back(folderOf(file_).append(record.text("file")));
    return TextureCache::load(pages_.back());
}

bool BitmapFont::addGlyph(const Record& record) {
    Glyph glyph{.frame = {},
                .page = record.integer("page"),
                .offset = {record.pixels("xoffset"), record.pixels("yoffset")},
                .advance = record.pixels("xadvance")};
    if (glyph.page < 0 || glyph.page >= std::ssize(pages_)) return false;

    const Rect region{{record.pixels("x"), record.pixels("y")},
                      {record.pixels("width"), record.pixels("height")}};
    if (!region.isEmpty()) {
        glyph.frame = SpriteFrame::whole(TextureCache::find(pages_[glyph.page]));
        glyph.frame->region = region;
        glyph.frame->size = region.size;
    }
    glyphs_[record.character("id")] = std::move(glyph);
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    if (found != glyphs_.end()) return &found->second;
    MissingResource::report("glyph", encodeUtf8({&character, 1}));
    return nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine
