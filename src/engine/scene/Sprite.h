#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture, anchored at its centre. It is as large as the picture's pixels
/// divided by the content scale, and keeps its texture alive whatever the caches do.
class Sprite : public Node {
public:
    /// Without a picture.
    static Sprite* create() { return make<Sprite>(); }
    /// Each gives null when there is no such picture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    Sprite() { setAnchor(anchors::kCenter); }

    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture.get() : nullptr; }

    /// Each takes the new picture's size, or keeps the old picture and returns false.
    bool setFrame(SpriteFrame* frame);
    bool setFrameName(const std::string& name);
    bool setTexture(Texture* texture);
    bool setFile(const std::string& file);

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
    void setFlippedY(bool flipped) { isFlippedY_ = flipped; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> frame_;
    BlendFunc blend_;
    bool isFlippedX_ = false;
    bool isFlippedY_ = false;
};

}  // namespace engine
