/*
 * Finds a picture by file, frame name, frame or texture and draws it over the content box. The
 * setters all lead to setFrame, which alone stores the frame and sets the size, so a null on the
 * way returns false with nothing changed.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return makeWith<Sprite>(&Sprite::setFile, file); }

Sprite* Sprite::createWithFrameName(const std::string& name) {
    return makeWith<Sprite>(&Sprite::setFrameName, name);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) { return makeWith<Sprite>(&Sprite::setFrame, frame); }

Sprite* Sprite::createWithTexture(Texture* texture) { return makeWith<Sprite>(&Sprite::setTexture, texture); }

bool Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame_ = frame;
    // At a content scale of 2, a frame 200 pixels wide becomes 100 units.
    setContentSize(frame->size / Director::shared().contentScale());
    return true;
}

bool Sprite::setFrameName(const std::string& name) { return setFrame(FrameCache::get(name)); }

bool Sprite::setTexture(Texture* texture) { return texture && setFrame(SpriteFrame::whole(texture)); }

bool Sprite::setFile(const std::string& file) { return setTexture(TextureCache::load(file)); }

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    // Flipping swaps the starting corner: for 100 x 50 flipped in x, the rectangle runs from (100,
    // 0) to (0, 50).
    const Vec2 first = contentSize().at({isFlippedX_ ? 1.f : 0.f, isFlippedY_ ? 1.f : 0.f});
    renderer.drawFrame(state, *frame_, Rect::spanning(first, contentSize().at({1, 1}) - first), blend_);
}

}  // namespace engine
