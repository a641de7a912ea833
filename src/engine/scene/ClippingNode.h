#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the quads of a stencil node, which stands in this node's space
/// and is itself never seen.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return makePooled<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
};

}  // namespace engine
