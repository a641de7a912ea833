#pragma once

#include <map>

#include "engine/render/Texture.h"

namespace engine {

/// The loaded textures, by the file name they were asked for. A texture that only the cache holds
/// has a reference count of 1.
class TextureCache {
public:
    using Map = std::map<std::string, RefPtr<Texture>>;

    /// Loads the file unless it is cached; null, and reported, when it cannot be loaded.
    static Texture* load(const std::string& file);
    /// Null when it is not cached.
    static Texture* find(const std::string& file);
    static void add(const std::string& key, Texture* texture);
    /// Whoever still uses the texture keeps it alive.
    static void remove(const std::string& file);

    static const Map& all();
};

}  // namespace engine
