/*
 * Lays text out as sprites, with one batch for each page of the font. `initWithFont` must open the
 * font and make the batches before `layOut`, which picks a batch by the glyph's page number.
 * `layOut` measures and places in the font's pixels, divides by the content scale to reach design
 * units, and lets `centerOnGlyphs` shift each batch last.
 */
#include "engine/scene/BitmapLabel.h"

#include "engine/core/LineWrap.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Moves the batch to the middle of its glyphs, which are given in the label's space and stay put.
void centerOnGlyphs(Node& batch, Vec2 middleWhenEmpty) {
    Vec2 middle = middleWhenEmpty;
    if (!batch.children().empty()) {
        // Starts from a real box, as an empty one would drag the origin into the union.
        Rect ink = batch.children().front()->boundingBox();
        for (const Node* glyph : batch.children()) {
            const Rect box = glyph->boundingBox();
            ink = Rect::spanning({std::min(ink.minX(), box.minX()), std::min(ink.minY(), box.minY())},
                                 {std::max(ink.maxX(), box.maxX()), std::max(ink.maxY(), box.maxY())});
        }
        middle = ink.center();
    }
    batch.setPosition(middle);
    // A glyph at 50 under a middle of 40 ends at 10 in a batch at 40.
    for (Node* glyph : batch.children()) glyph->setPosition(glyph->position() - middle);
}

}  // namespace

BitmapLabel::BitmapLabel() {
    setAnchor(anchors::kCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

bool BitmapLabel::initWithFont(const std::string& fontFile, const std::string& text,
                               HorizontalAlignment alignment, float maxLineWidth) {
    font_ = BitmapFont::create(fontFile);
    if (!font_) return false;
    for (const std::string& page : font_->pages()) {
        SpriteBatch* batch = batches_.emplace_back(SpriteBatch::create(page));
        batch->setCascadeColor(true);
        batch->setCascadeOpacity(true);
    }
    text_ = text;
    alignment_ = alignment;
    maxLineWidth_ = maxLineWidth;
    layOut();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (font_) layOut();
}

BitmapLabel::SetLine BitmapLabel::setLine(std::u32string_view characters) const {
    SetLine line;
    char32_t previous = 0;
    for (const char32_t character : characters) {
        const BitmapFont::Glyph* glyph = font_->glyph(character);
        // A character the font lacks is dropped, and kerning then applies between its neighbours.
        if (!glyph) continue;
        line.width += font_->kerning(std::exchange(previous, character), character);
        // A glyph without a frame draws nothing but still moves the pen.
        if (glyph->frame) line.glyphs.push_back({glyph, line.width});
        line.width += glyph->advance;
    }
    return line;
}

void BitmapLabel::layOut() {
    const float density = Director::shared().contentScale();
    const auto widthOf = [this](std::u32string_view characters) { return setLine(characters).width; };
    std::vector<SetLine> lines;
    Size pixels;
    // `setLine` also serves as the measure, so wrapping counts kerning just as placing does.
    for (const std::u32string& characters : wrapLines(text_, maxLineWidth_ * density, widthOf)) {
        lines.push_back(setLine(characters));
        pixels = {std::max(pixels.width, lines.back().width), pixels.height + font_->lineHeight()};
    }
    setContentSize(pixels / density);

    for (SpriteBatch* batch : batches_) {
        // The old glyphs stand relative to their batch's middle, while new ones arrive in the
        // label's space, so the two must not mix.
        batch->removeAllChildren();
        if (batch->parent() != this) addChild(batch);
    }
    float top = pixels.height;
    for (const SetLine& line : lines) {
        const float left = (pixels.width - line.width) * static_cast<float>(alignment_) / 2;
        for (const auto& [glyph, pen] : line.glyphs) {
            // y grows upward and glyph offsets count down from the line's top, so they are
            // subtracted.
            const Vec2 corner{left + pen + glyph->offset.x, top - glyph->offset.y};
            batches_[glyph->page]->place(Sprite::createWithFrame(glyph->frame), corner / density, 0,
                                         anchors::kTopLeft);
        }
        top -= font_->lineHeight();
    }
    for (SpriteBatch* batch : batches_) centerOnGlyphs(*batch, center());
}

}  // namespace engine
