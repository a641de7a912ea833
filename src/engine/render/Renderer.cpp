/*
 * Turns sprites, rectangles and lines into textured quads and gathers them into runs that can be
 * drawn in one go. Every shape ends in `addQuad`, which drops what cannot show and tags the rest
 * with the current scissor, stencil level and stencil mode. Only the latest run is ever extended,
 * so quads keep the order in which they were drawn.
 */
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

// Out-of-range shares are clamped first; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

Pixel premultiplied(Tint tint) {
    return {toByte(tint.r * tint.a), toByte(tint.g * tint.a), toByte(tint.b * tint.a), toByte(tint.a)};
}

}  // namespace

// The whole canvas is the first scissor and `popScissor` never removes it, so there is always a
// current area.
Renderer::Renderer(DrawList& list, Size canvas) : list_(list), scissors_{{{}, canvas}} {
    list_.canvas = canvas;
    list_.vertices.clear();
    list_.runs.clear();
}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, BlendFunc blend,
                         const Rect& shown) {
    // Clips the shown part to the pixels the packer kept. Take a frame 100 wide with 60 pixels
    // kept from offset 10: showing the left half wants 0 to 50 and leaves 10 to 50. In a box 200
    // wide the scale is 2, so the quad starts at 20 and is 80 wide.
    const Rect wanted{frame.size.at(shown.origin),
                      {frame.size.width * shown.size.width, frame.size.height * shown.size.height}};
    const Rect part = wanted.intersection({frame.offset, frame.region.size});
    if (part.isEmpty()) return;

    const Vec2 scale{box.size.width / frame.size.width, box.size.height / frame.size.height};
    const Rect target{box.origin + Vec2{part.minX() * scale.x, part.minY() * scale.y},
                      {part.size.width * scale.x, part.size.height * scale.y}};

    // Texture rows run downwards, so the quad's bottom edge takes the larger v.
    const Size texture = frame.texture->pixelSize();
    const Vec2 inset = part.origin - frame.offset;
    const Rect texels{
        {(frame.region.minX() + inset.x) / texture.width, (frame.region.maxY() - inset.y) / texture.height},
        {part.size.width / texture.width, -part.size.height / texture.height}};
    addQuad(state, target, frame.texture, texels, blend);
}

void Renderer::fillRect(const DrawState& state, const Rect& box) {
    addQuad(state, box, nullptr, {}, kBlendNormal);
}

void Renderer::drawLine(const DrawState& state, Vec2 from, Vec2 to, float width) {
    const float length = (to - from).length();
    // Without this, a line of no length would divide by zero.
    if (length == 0) return;
    const Vec2 along = (to - from) / length;
    // Lays the x axis along the line and the y axis across it, so a rectangle centred on y = 0
    // becomes the line. From (0, 0) to (3, 4) the axes are (0.6, 0.8) and (-0.8, 0.6).
    const Transform line{along, {-along.y, along.x}, from};
    fillRect({state.transform * line, state.tint}, {{0, -width / 2}, {length, width}});
}

void Renderer::pushScissor(const Rect& area) { scissors_.push_back(scissors_.back().intersection(area)); }

void Renderer::popScissor() {
    if (scissors_.size() > 1) scissors_.pop_back();
}

void Renderer::stencilled(const std::function<void()>& shape, const std::function<void()>& draw) {
    using enum DrawList::StencilMode;
    const auto run = [this](DrawList::StencilMode mode, const std::function<void()>& step) {
        stencilMode_ = mode;
        step();
        stencilMode_ = Test;
    };
    // `shape` runs twice and must draw the same quads both times, or the stencil would not return
    // to its former values. The level goes up in between, so a nested call inside `draw` confines
    // itself further.
    run(Raise, shape);
    ++stencilLevel_;
    run(Test, draw);
    run(Lower, shape);
    --stencilLevel_;
}

void Renderer::addQuad(const DrawState& state, const Rect& box, Texture* texture, const Rect& texels,
                       BlendFunc blend) {
    const Pixel color = premultiplied(state.tint);
    // Transparent quads still count while a mask is being written.
    if (color.a == 0 && stencilMode_ == DrawList::StencilMode::Test) return;

    const Vec2 corner = state.transform.apply(box.origin);
    const Vec2 across = state.transform.xAxis * box.size.width;
    const Vec2 up = state.transform.yAxis * box.size.height;
    const Vec2 middle = corner + (across + up) / 2;
    // Half the extent of the turned box along each axis. The absolute values also cover mirrored
    // boxes: `across` (-40, 0) and `up` (0, 20) reach (20, 10) from the middle.
    const Vec2 reach{(std::abs(across.x) + std::abs(up.x)) / 2, (std::abs(across.y) + std::abs(up.y)) / 2};
    const Rect bounds = Rect::spanning(middle - reach, middle + reach);
    if (bounds.isEmpty() || !bounds.intersects(scissors_.back())) return;

    // An opaque picture with an opaque tint hides what lies beneath, so blending can be switched
    // off.
    if (blend == kBlendNormal && color.a == 255 && texture && texture->isOpaque()) blend = kBlendNone;
    const DrawList::Batch batch{
        texture, texture ? texture->contentId() : 0, blend, scissors_.back(), stencilLevel_, stencilMode_};
    if (list_.runs.empty() || list_.runs.back().batch != batch) list_.runs.push_back({batch});
    ++list_.runs.back().quadCount;

    // The corner order, origin, across, up and opposite, has to match the index pattern in
    // GlesDevice's `bindBuffers`.
    const DrawList::Vertex quad[] = {{corner, texels.origin, color},
                                     {corner + across, {texels.maxX(), texels.minY()}, color},
                                     {corner + up, {texels.minX(), texels.maxY()}, color},
                                     {corner + across + up, {texels.maxX(), texels.maxY()}, color}};
    list_.vertices.insert(list_.vertices.end(), std::begin(quad), std::end(quad));
}

}  // namespace engine
