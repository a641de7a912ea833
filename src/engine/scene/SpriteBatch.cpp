/*
 * Keeps its direct child sprites on one blend function: setBlendFunc updates those present, and
 * attach sets it on newcomers before they can enter the stage.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteBatch::init(const std::string& textureFile) {
    texture_ = TextureCache::load(textureFile);
    return texture_;
}

void SpriteBatch::setBlendFunc(BlendFunc blend) {
    blend_ = blend;
    for (Node* child : children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setBlendFunc(blend);
    }
}

void SpriteBatch::attach(Node* child) {
    if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setBlendFunc(blend_);
    Node::attach(child);
}

}  // namespace engine
