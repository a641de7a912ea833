/*
 * Hands the renderer two callbacks, one that visits the stencil node and one that draws the
 * children; without a stencil node the children stay undrawn.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    if (!stencil_) return;
    renderer.stencilled([&] { stencil_->visit(renderer, state); },
                        [&] { Node::drawWithChildren(renderer, state); });
}

}  // namespace engine
