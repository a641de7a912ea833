#pragma once

#include "engine/render/Image.h"
#include "engine/render/PackedTexture.h"

namespace engine {

/// Reads ".png", ".jpg", ".webp" and ".pvr.ccz" pictures.
class ImageFile {
public:
    /// Nothing for a missing or damaged file.
    static std::optional<Image> load(const std::string& name);
    static bool savePng(const Image& image, const std::string& path);

    static void setTextureKey(const TextureKey& key);
    /// Declares that ".pvr.ccz" pixels need no premultiplying after loading.
    static void setPvrPremultiplied(bool premultiplied);
};

}  // namespace engine
