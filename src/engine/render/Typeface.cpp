/*
 * Wraps, measures and renders lines of text with SDL_ttf. A `Typeface` borrows the open fonts of
 * its family, and `split` cuts each line into runs that one font can draw. Wrapping, measuring and
 * aligning all take widths from `widthOf`, so they agree. Fonts are shared between typefaces of
 * different sizes, so a face must be fetched through `Font::at` before each use that depends on
 * size.
 */
#include "engine/render/Typeface.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/core/LineWrap.h"
#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

/// Shares of the font size. They are fixed so that a line is as tall in one script as in another.
constexpr float kLineHeight = 1.3f;
// How far the baseline lies below the top of its line: at size 20, 20.4 pixels down in a line of
// 26.
constexpr float kAscent = 1.02f;

}  // namespace

/// One open font file, shared by all sizes.
struct Typeface::Font {
    TTF_Font* face = nullptr;
    int size = 0;

    // Opens the files of a family on the first request for its name. The map entry remains even
    // when nothing could be opened, so later requests do not try again.
    static const std::vector<Font*>& named(const std::string& name) {
        static auto& families = immortal<std::map<std::string, std::vector<Font*>>>();
        const auto [family, isNew] = families.try_emplace(name);
        if (!isNew || TTF_Init() != 0) return family->second;

        const RefPtr<Dictionary> table = PropertyList::readDictionary("Font/Fonts.plist");
        const auto* files = table->get<Array>(name);
        for (std::size_t i = 0; files && i < files->size(); ++i) {
            const auto* file = files->at<String>(i);
            TTF_Font* face = file ? TTF_OpenFont(Files::find("Font/" + file->text()).c_str(), 1) : nullptr;
            if (!face) continue;
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
            family->second.push_back(new Font{face});
        }
        if (family->second.empty()) MissingResource::report("font", name);
        return family->second;
    }

    TTF_Font* at(int wanted) {
        // `size` starts at 0 and typefaces ask for at least 1, so the first call always sets it.
        if (std::exchange(size, wanted) != wanted) TTF_SetFontSize(face, wanted);
        return face;
    }
};

struct Typeface::Run {
    Font* font;
    std::string text;
};

Typeface::Typeface(const std::string& name, float pixelSize)
    : fonts_(Font::named(name)), size_(std::max(1, static_cast<int>(std::lround(pixelSize)))) {}

std::vector<std::u32string> Typeface::wrap(const std::string& text, float maxWidth) const {
    return wrapLines(text, maxWidth,
                     [this](std::u32string_view line) { return static_cast<float>(widthOf(line)); });
}

Size Typeface::measure(const std::vector<std::u32string>& lines) const {
    int width = 0;
    for (const std::u32string& line : lines) width = std::max(width, widthOf(line));
    // One line at size 15 needs 19.5 pixels, hence 20.
    return {static_cast<float>(width), std::ceil(static_cast<float>(lines.size() * size_) * kLineHeight)};
}

Image Typeface::render(const std::vector<std::u32string>& lines, HorizontalAlignment alignment) const {
    const Size size = measure(lines);
    Image image = Image::blank(std::clamp(static_cast<int>(size.width), 1, Image::kMaxSide),
                               std::clamp(static_cast<int>(size.height), 1, Image::kMaxSide));
    float baseline = static_cast<float>(size_) * kAscent;
    for (const std::u32string& line : lines) {
        // Left, Center and Right count as 0, 1 and 2: with 30 pixels to spare the line starts at
        // 0, 15 or 30. If the picture's width was clamped this can be negative, and the column
        // loop then skips what is cut off.
        int left = (image.width - widthOf(line)) * static_cast<int>(alignment) / 2;
        for (const Run& run : split(line)) {
            TTF_Font* face = run.font->at(size_);
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> coverage(
                TTF_RenderUTF8_Shaded(face, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
                SDL_FreeSurface);
            if (!coverage) continue;

            // Each font hangs from the common baseline by its own ascent, so mixed runs line up.
            // With the baseline at 20 and an ascent of 23, `top` is -3 and the first three rows
            // are skipped.
            const int top = static_cast<int>(baseline) - TTF_FontAscent(face);
            for (int y = std::max(0, -top); y < std::min(coverage->h, image.height - top); ++y) {
                const auto* row =
                    static_cast<const std::uint8_t*>(coverage->pixels) + std::ptrdiff_t{y} * coverage->pitch;
                for (int x = std::max(0, -left); x < std::min(coverage->w, image.width - left); ++x) {
                    Pixel& pixel = image.at(left + x, top + y);
                    // The maximum keeps ink already there where boxes overlap, since the black
                    // ground would otherwise erase it. Equal channels make white premultiplied by
                    // its coverage.
                    const std::uint8_t value = std::max(pixel.a, row[x]);
                    pixel = {value, value, value, value};
                }
            }
            left += coverage->w;
        }
        baseline += static_cast<float>(size_) * kLineHeight;
    }
    return image;
}

Typeface::Font* Typeface::fontFor(char32_t character) const {
    for (Font* font : fonts_) {
        if (TTF_GlyphIsProvided32(font->face, character)) return font;
    }
    MissingResource::report("glyph", encodeUtf8({&character, 1}));
    return nullptr;
}

// Joins neighbouring characters of the same font into one run. A character that no font has is
// reported by `fontFor` and left out, so it takes no room either.
std::vector<Typeface::Run> Typeface::split(std::u32string_view line) const {
    std::vector<Run> runs;
    for (const char32_t character : line) {
        Font* font = fontFor(character);
        if (!font) continue;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text += encodeUtf8({&character, 1});
    }
    return runs;
}

int Typeface::widthOf(std::u32string_view line) const {
    int total = 0;
    for (const Run& run : split(line)) {
        int width = 0;
        TTF_SizeUTF8(run.font->at(size_), run.text.c_str(), &width, nullptr);
        total += width;
    }
    return total;
}

}  // namespace engine
