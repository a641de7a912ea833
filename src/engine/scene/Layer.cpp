/*
 * Gives layers the Director's design size when they are made, fills colour layers with one
 * rectangle and wraps content in a scene.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Read once, so this size does not follow later changes of the design size.
    Node::setContentSize(windowSize());
    setAnchor(anchors::kCenter);
    setIgnoresAnchorForPosition(true);
}

ColorLayer* ColorLayer::create(Color color, int opacity) { return create(color, opacity, windowSize()); }

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    // Replaces the window size that the `Layer` constructor set.
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, {{}, contentSize()});
}

Scene* Scene::create(Node* content) {
    auto* scene = make<Scene>();
    scene->addChild(content);
    return scene;
}

}  // namespace engine
