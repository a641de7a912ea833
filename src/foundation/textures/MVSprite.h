#pragma once

#include "engine/scene/Sprite.h"

namespace morvek {

/// A sprite that can make a copy of itself on a smaller texture.
class MVSprite : public engine::Sprite {
public:
    static constexpr int kCopyTag = 1001001;

    static MVSprite* create() { return engine::make<MVSprite>(); }
    static MVSprite* create(const std::string& file) {
        return engine::makeWith<MVSprite>(&MVSprite::setFile, file);
    }

    /// A sprite of the same size that shows this picture through a texture drawn at `scale`. Null
    /// without a picture, or when that texture would be empty.
    MVSprite* getSmallTextureSprite(float scale);
};

}  // namespace morvek
