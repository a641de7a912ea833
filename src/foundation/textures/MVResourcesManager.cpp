/*
 * Creates sprites whose textures can be dropped later, and does the dropping. The mark set on a
 * texture at creation is what the sweep looks for, so unmarked textures stay in the cache.
 */
#include "foundation/textures/MVResourcesManager.h"

#include "engine/render/TextureCache.h"
#include "foundation/textures/MVSprite.h"
#include "platform/MVGameCommon.h"

using namespace engine;

namespace morvek {

MVResourcesManager* MVResourcesManager::sharedDataSource() {
    static auto& manager = immortal<MVResourcesManager>();
    return &manager;
}

Sprite* MVResourcesManager::createAutoRelSp(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    if (sprite && sprite->texture()) sprite->texture()->setIsMVAutoRelease(true);
    return sprite;
}

Sprite* MVResourcesManager::createSp(const std::string& file) {
    MVSprite* sprite = MVSprite::create(file);
    if (!sprite || !(MVGameCommon::isLowCpuDevice() || MVGameCommon::isLowMemoryTotalSize())) return sprite;

    // Scale 1 keeps the full size.
    Sprite* copy = sprite->getSmallTextureSprite(1);
    if (sprite->texture()->referenceCount() < 2) TextureCache::remove(file);
    return copy;
}

std::string MVResourcesManager::trimEnd(const std::string& text) {
    // For a text of blanks alone the search gives npos, and adding 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(" \t\n\v\f\r") + 1);
}

void MVResourcesManager::removeUnUsedSpineTexture() {
    std::vector<std::string> unused;
    for (const auto& [file, texture] : TextureCache::all()) {
        // A single reference is taken to be the cache's own.
        if (texture->getIsMVAutoRelease() && texture->referenceCount() == 1) unused.push_back(file);
    }
    // Removed in a second pass, so the cache does not change while it is walked.
    for (const std::string& file : unused) TextureCache::remove(file);
}

}  // namespace morvek
