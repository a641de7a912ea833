#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is positioned by its bottom-left corner and pivots about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity = kOpaque);
    static ColorLayer* create(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of what the Director shows.
class Scene : public Layer {
public:
    /// `content`, when given, becomes the scene's one child.
    static Scene* create(Node* content = nullptr);
};

}  // namespace engine
