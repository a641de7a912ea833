#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A group of sprites from one texture, with one blend function. The Renderer merges their quads
/// into a single draw call, as it does for any neighbours.
class SpriteBatch : public Node {
public:
    /// Null when the texture cannot be loaded.
    static SpriteBatch* create(const std::string& textureFile) { return make<SpriteBatch>(textureFile); }

    using Node::init;
    bool init(const std::string& textureFile);

    Texture* texture() const { return texture_; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend);

protected:
    void attach(Node* child) override;

private:
    RefPtr<Texture> texture_;
    BlendFunc blend_;
};

}  // namespace engine
