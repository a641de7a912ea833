/*
 * Draws the sprite into a render target once for each path and scale, keeps that texture in the
 * cache, and wraps a sprite showing it in a holder of the original size.
 */
#include "foundation/textures/MVSprite.h"

#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTarget.h"

using namespace engine;

namespace morvek {

MVSprite* MVSprite::getSmallTextureSprite(float scale) {
    if (!texture()) return nullptr;
    // A scale of 0.5 adds "_0.500000" to the path.
    const std::string key = format("%s_%f", texture()->path().c_str(), scale);
    if (!TextureCache::find(key)) {
        auto* target = RenderTarget::create({std::trunc(width() * scale), std::trunc(height() * scale)});
        if (!target) return nullptr;
        setScale(scale);
        setPosition(center() * scale);
        target->draw(*this);
        setScale(1);
        target->texture()->setIsMVAutoRelease(true);
        TextureCache::add(key, target->texture());
    }

    MVSprite* holder = create();
    holder->setContentSize(contentSize());
    Sprite* copy = holder->place(Sprite::createWithTexture(TextureCache::find(key)), {width() / 2, 0}, 0,
                                 anchors::kBottom);
    // Undoes the shrinking: a width of 100 drawn at 0.5 is 50, and scaling by 2 shows 100 again.
    copy->setScale(1 / scale);
    copy->setFlippedY(true);
    copy->setTag(kCopyTag);
    return holder;
}

}  // namespace morvek
