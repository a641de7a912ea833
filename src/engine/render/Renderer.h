#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Where a node stands and how it is tinted, all its ancestors counted.
struct DrawState {
    Transform transform;
    Tint tint;
};

/// The one place where quads are batched: nodes describe themselves to it and it fills a DrawList.
/// What cannot be seen is left out.
class Renderer {
public:
    /// Empties `list` and starts it over for a canvas of the given size.
    Renderer(DrawList& list, Size canvas);

    /// Stretches `frame` over `box`, showing only the part `shown`, given in shares of the box. A box
    /// of negative size mirrors the picture.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, BlendFunc blend = {},
                   const Rect& shown = {{0, 0}, {1, 1}});
    void fillRect(const DrawState& state, const Rect& box);
    void drawLine(const DrawState& state, Vec2 from, Vec2 to, float width);

    /// Confines drawing to `area`, in canvas coordinates, and to every enclosing area.
    void pushScissor(const Rect& area);
    void popScissor();

    /// Runs `draw` confined to the quads that `shape` draws, whatever their opacity.
    void stencilled(const std::function<void()>& shape, const std::function<void()>& draw);

private:
    void addQuad(const DrawState& state, const Rect& box, Texture* texture, const Rect& texels,
                 BlendFunc blend);

    DrawList& list_;
    std::vector<Rect> scissors_;
    int stencilLevel_ = 0;
    DrawList::StencilMode stencilMode_ = DrawList::StencilMode::Test;
};

}  // namespace engine
