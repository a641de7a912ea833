#pragma once

#include "engine/scene/BitmapLabel.h"

namespace morvek {

/// The way to create a bitmap-font label, for each class of label.
template <class Derived>
class WithBMFontFactory : public engine::BitmapLabel {
public:
    /// Null when the font cannot be opened. A `maxLineWidth` of 0 wraps nothing, and the glyphs are
    /// always taken from where the font says they are, whatever the image offset.
    static Derived* createWithBMFont(
        const std::string& fontFile, const std::string& text,
        engine::HorizontalAlignment hAlignment = engine::HorizontalAlignment::Left, int maxLineWidth = 0,
        engine::Vec2 /*imageOffset*/ = {}) {
        return engine::makeWith<Derived>(&BitmapLabel::initWithFont, fontFile, text, hAlignment,
                                         static_cast<float>(maxLineWidth));
    }
};

/// Plain text in a bitmap font. MVLocalizedString::getLocalizedFntName names the current language's file.
class MVLabelBMFont : public WithBMFontFactory<MVLabelBMFont> {};

}  // namespace morvek
