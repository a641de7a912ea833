#pragma once

#include "engine/render/BitmapFont.h"
#include "engine/render/Typeface.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/TextHolder.h"

namespace engine {

/// Text in a bitmap font, as large as its lines and anchored at its centre. The glyphs of each page of
/// the font are one batch. Colour and opacity cascade.
class BitmapLabel : public Node, public TextHolder {
public:
    BitmapLabel();

    /// Lines wrap at `maxLineWidth` when that is above 0. False when the font cannot be opened.
    bool initWithFont(const std::string& fontFile, const std::string& text, HorizontalAlignment alignment,
                      float maxLineWidth);

    /// Null until a font is open.
    const BitmapFont* font() const { return font_; }

    const std::string& getString() const override { return text_; }
    /// A new text also brings back to its place every batch that was moved or removed.
    void setString(const std::string& text) override;

    /// In page order. Each stands at the middle of its glyphs, so it scales and turns about them.
    const std::vector<RefPtr<SpriteBatch>>& batches() const { return batches_; }

private:
    struct SetGlyph {
        const BitmapFont::Glyph* glyph;
        float pen;
    };
    /// In the font's pixels.
    struct SetLine {
        std::vector<SetGlyph> glyphs;
        float width = 0;
    };

    SetLine setLine(std::u32string_view characters) const;
    void layOut();

    RefPtr<BitmapFont> font_;
    std::string text_;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;
    float maxLineWidth_ = 0;
    std::vector<RefPtr<SpriteBatch>> batches_;
};

}  // namespace engine
