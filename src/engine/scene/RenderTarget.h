#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An off-screen picture to draw nodes into. Its texture holds the bottom row first, so a sprite
/// shows it the right way up when flipped vertically.
class RenderTarget : public Ref {
public:
    /// `size` is in design units. Null when it is empty or too large for a texture.
    static RenderTarget* create(Size size) { return make<RenderTarget>(size); }
    bool init(Size size);

    /// Clears to transparent and draws `node` as if the target were its parent.
    void draw(Node& node);
    Texture* texture() const { return texture_; }

private:
    Size size_;
    RefPtr<Texture> texture_;
};

}  // namespace engine
