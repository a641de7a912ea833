#pragma once

#include "engine/scene/SpriteBatch.h"
#include "engine/scene/TextHolder.h"

namespace morvek {

/// A number drawn from a sheet, anchored at its centre: the character 7 is the frame
/// `framePrefix` + "7.png". Sprites are reused, so counting creates none. Colour and opacity cascade.
class MVLabelSpriteFrame : public engine::Node, public engine::TextHolder {
public:
    /// Never null; without its texture the label is empty.
    static MVLabelSpriteFrame* create(const std::string& text, const std::string& framePrefix,
                                      const std::string& batchTextureFile,
                                      const std::string& framePrefix2 = {}) {
        return engine::makeWith<MVLabelSpriteFrame>(&MVLabelSpriteFrame::initWithString, text, framePrefix,
                                                    batchTextureFile, framePrefix2);
    }
    bool initWithString(const std::string& initialText, const std::string& prefix,
                        const std::string& batchTextureFile, const std::string& prefix2 = {});

    /// 1234567 becomes "1,234,567".
    static std::string countNumberDigits(int value);

    const std::string& getString() const override { return text; }
    void setString(const std::string& newText) override;
    /// Extra space after each character, and between lines.
    void setCharacterOffset(engine::Vec2 offset);

    engine::BlendFunc getBlendFunc() const { return batchNode->blendFunc(); }
    void setBlendFunc(engine::BlendFunc blend) { batchNode->setBlendFunc(blend); }
    /// On, as suits premultiplied pictures. Off is for straight ones, which blend by their own alpha.
    bool isOpacityModifyRGB() const { return getBlendFunc().source != engine::BlendFactor::SourceAlpha; }
    void setOpacityModifyRGB(bool modifies);

    virtual void updateFontChars();

private:
    void createFontChars();
    engine::Sprite* showGlyph(int index, char32_t character);

    std::string text;
    std::string framePrefix;
    std::string framePrefix2;
    engine::Vec2 characterOffset{0, 1};
    engine::SpriteBatch* batchNode = nullptr;
};

}  // namespace morvek
