/*
 * Writes text as sprites, each showing the frame of its character, in one or more lines. A change
 * of text or spacing goes to updateFontChars, which hides the present sprites; createFontChars
 * then walks the text, has showGlyph find or make a sprite for each position, and sizes the label.
 * The glyphs are children of batchNode, which is shifted so that the last line stands at the
 * bottom.
 */
#include "ui/kit/MVLabelSpriteFrame.h"

#include <optional>

#include "engine/core/Text.h"
#include "engine/render/FrameCache.h"

using namespace engine;

namespace morvek {

bool MVLabelSpriteFrame::initWithString(const std::string& initialText, const std::string& prefix,
                                        const std::string& batchTextureFile, const std::string& prefix2) {
    batchNode = SpriteBatch::create(batchTextureFile);
    if (!batchNode) batchNode = makePooled<SpriteBatch>();
    for (Node* node : std::initializer_list<Node*>{this, batchNode}) {
        node->setCascadeOpacity(true);
        node->setCascadeColor(true);
    }
    addChild(batchNode);
    setAnchor(anchors::kCenter);

    framePrefix = prefix;
    framePrefix2 = prefix2;
    MVLabelSpriteFrame::setString(initialText);
    return true;
}

std::string MVLabelSpriteFrame::countNumberDigits(int value) {
    std::string digits = std::to_string(value);
    // Commas go in from the right, so the places still to come do not shift. A minus sign moves
    // the stop by one: -123456 becomes "-123,456", with no comma after the sign.
    const int first = value < 0 ? 1 : 0;
    for (auto comma = std::ssize(digits) - 3; comma > first; comma -= 3) digits.insert(comma, ",");
    return digits;
}

void MVLabelSpriteFrame::setString(const std::string& newText) {
    if (std::exchange(text, newText) != newText) updateFontChars();
}

void MVLabelSpriteFrame::setCharacterOffset(Vec2 offset) {
    if (std::exchange(characterOffset, offset) != offset) updateFontChars();
}

void MVLabelSpriteFrame::setOpacityModifyRGB(bool modifies) {
    setBlendFunc({modifies ? BlendFactor::One : BlendFactor::SourceAlpha, getBlendFunc().destination});
}

void MVLabelSpriteFrame::updateFontChars() {
    for (Node* glyph : batchNode->children()) glyph->setVisible(false);
    createFontChars();
}

void MVLabelSpriteFrame::createFontChars() {
    struct Line {
        float pen = 0;
        float width = 0;
        float height = 0;
        float widestGlyph = 0;
    } line;
    float baseline = 0;
    float width = 0;
    std::optional<float> firstLineHeight;

    int index = 0;
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') {
            firstLineHeight = firstLineHeight.value_or(line.height);
            baseline -= line.height + characterOffset.y;
            line = {};
        } else if (Sprite* glyph = showGlyph(index, character)) {
            glyph->setPosition({line.pen, baseline});
            // The gap is counted only between glyphs: two of 10 with an offset of 2 make a width
            // of 22, while the pen goes on to 24.
            line.width += glyph->width() + (line.widestGlyph > 0 ? characterOffset.x : 0);
            line.pen += glyph->width() + characterOffset.x;
            line.height = std::max(line.height, glyph->height());
            line.widestGlyph = std::max(line.widestGlyph, glyph->width());
        } else {
            line.width += line.widestGlyph + characterOffset.x;
            line.pen += line.widestGlyph;
        }
        width = std::max(width, line.width);
        ++index;
    }
    setContentSize({width, firstLineHeight.value_or(line.height) - baseline});
    batchNode->setPosition({0, -baseline});
}

Sprite* MVLabelSpriteFrame::showGlyph(int index, char32_t character) {
    if (character == U' ') return nullptr;
    SpriteFrame* frame = FrameCache::get(framePrefix + framePrefix2 + encodeUtf8({&character, 1}) + ".png");
    if (!frame) return nullptr;

    // The tag is the position in the text, so a new text reuses the sprite that stood at the same
    // place.
    auto* glyph = batchNode->childByTag<Sprite>(index);
    if (!glyph) {
        glyph = batchNode->place(Sprite::create(), {}, 0, anchors::kBottomLeft);
        glyph->setTag(index);
    }
    glyph->setFrame(frame);
    glyph->setVisible(true);
    return glyph;
}

}  // namespace morvek
