/*
 * Renders text to a picture at the wanted density and draws it in design units. `layOut` wraps,
 * measures and discards the old picture; `draw` repeats the layout when the density has changed
 * and makes a picture if there is none. Several changes of text between two draws therefore cost
 * one rendering.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Never below the art's own density, which keeps small windows smooth while a label moves.
float wantedDensity() {
    return std::max(Director::shared().view().scale(), Director::shared().contentScale());
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    return create(text, font, fontSize, {});
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Layout& layout) {
    return makePooled<Label>(text, font, fontSize, layout);
}

Label::Label(std::string text, std::string font, float fontSize, const Layout& layout)
    : text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize), layout_(layout) {
    setAnchor(anchors::kCenter);
    layOut();
}

void Label::setString(const std::string& text) {
    if (std::exchange(text_, text) != text) layOut();
}

void Label::layOut() {
    // Comes first, since `typeface()` sizes the font by it.
    density_ = wantedDensity();
    const Typeface face = typeface();
    lines_ = face.wrap(text_, layout_.box.width * density_);
    // The old picture no longer fits the lines; `draw` makes the next.
    picture_ = nullptr;

    const Size text = face.measure(lines_) / density_;
    const Size box = layout_.box;
    Node::setContentSize({box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (density_ != wantedDensity()) layOut();
    if (lines_.empty()) return;
    if (!picture_)
        picture_ = SpriteFrame::whole(makeOwned<Texture>(typeface().render(lines_, layout_.horizontal)));

    const Size size = picture_->size / density_;
    const Size spare{width() - size.width, height() - size.height};
    // Left, Center and Right give 0, 0.5 and 1 of the spare width; Top, Center and Bottom give 1,
    // 0.5 and 0 of the spare height, as y grows upward.
    const Vec2 share{static_cast<float>(layout_.horizontal) / 2,
                     1 - static_cast<float>(layout_.vertical) / 2};
    const Rect box{spare.at(share), size};
    if (outline_.width > 0) drawOutline(renderer, state, box);
    renderer.drawFrame(state, *picture_, box);
}

void Label::drawOutline(Renderer& renderer, const DrawState& state, const Rect& box) const {
    constexpr int kCopies = 12;
    // The outline's colour replaces the node's tint, and only the node's alpha is kept: at 0.5
    // each copy gets 0.0625.
    DrawState rim{state.transform, Tint::from(outline_.color)};
    // The copies overlap, so each must fade much faster than the letters do.
    rim.tint.a = std::pow(state.tint.a, 4.f);
    for (int copy = 0; copy < kCopies; ++copy) {
        // Twelve copies stand 30 degrees apart on a circle whose radius is the outline's width.
        const float angle = 2 * kPi * static_cast<float>(copy) / kCopies;
        const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * outline_.width;
        renderer.drawFrame(rim, *picture_, {box.origin + offset, box.size});
    }
}

}  // namespace engine
