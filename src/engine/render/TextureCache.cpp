/*
 * Keeps one process-wide map from key to texture: `load` answers from it or reads the picture and
 * files it there, and `add` and `remove` change the same map.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/MissingResource.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

TextureCache::Map& textures() {
    static auto& map = immortal<TextureCache::Map>();
    return map;
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;

    auto image = ImageFile::load(file);
    if (!image) {
        MissingResource::report("picture", file);
        return nullptr;
    }
    // The map's reference keeps the texture alive behind the plain pointer returned. A failed load
    // stores nothing, so the next call tries the file again.
    return textures()[file] = makeOwned<Texture>(std::move(*image), file);
}

Texture* TextureCache::find(const std::string& file) {
    const auto found = textures().find(file);
    return found == textures().end() ? nullptr : found->second.get();
}

void TextureCache::add(const std::string& key, Texture* texture) {
    if (texture) textures()[key] = texture;
}

void TextureCache::remove(const std::string& file) { textures().erase(file); }

const TextureCache::Map& TextureCache::all() { return textures(); }

}  // namespace engine
