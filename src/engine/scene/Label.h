#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/render/Typeface.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextHolder.h"

namespace engine {

/// Text in a system font, anchored at its centre and white until tinted. It is rendered for the
/// screen's own pixels, so it stays sharp at any window size.
class Label : public Node, public TextHolder {
public:
    struct Layout {
        /// Lines wrap at this width. A side of 0 follows the text.
        Size box{};
        HorizontalAlignment horizontal = HorizontalAlignment::Center;
        VerticalAlignment vertical = VerticalAlignment::Top;
    };

    static Label* create(const std::string& text, const std::string& font, float fontSize);
    static Label* create(const std::string& text, const std::string& font, float fontSize,
                         const Layout& layout);

    Label(std::string text, std::string font, float fontSize, const Layout& layout);

    const std::string& getString() const override { return text_; }
    void setString(const std::string& text) override;

    /// A thin rim around the letters, to lift them off a busy ground. It adds nothing to the size.
    void setOutline(Color color, float width) { outline_ = {color, width}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Outline {
        Color color;
        float width = 0;
    };

    void drawOutline(Renderer& renderer, const DrawState& state, const Rect& box) const;
    Typeface typeface() const { return {font_, fontSize_ * density_}; }
    void layOut();

    std::string text_;
    std::string font_;
    float fontSize_;
    Layout layout_;
    Outline outline_;

    /// Pixels to a design unit, as of the last layout.
    float density_ = 1;
    std::vector<std::u32string> lines_;
    /// Made when the text is first drawn.
    RefPtr<SpriteFrame> picture_;
};

}  // namespace engine
