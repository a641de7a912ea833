#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// One picture on a texture. The packer trims its empty margins; the frame still has its full size.
/// All measures are in pixels.
struct SpriteFrame : Ref {
    /// The whole of `texture`, named after its file.
    static RefPtr<SpriteFrame> whole(Texture* texture) {
        auto frame = makeOwned<SpriteFrame>();
        frame->name = texture->path();
        frame->texture = texture;
        frame->region.size = frame->size = texture->pixelSize();
        return frame;
    }

    std::string name;
    RefPtr<Texture> texture;
    /// Where the kept pixels lie on the texture, from its top left.
    Rect region;
    /// Where they lie in the picture, from its bottom left.
    Vec2 offset;
    Size size;
};

}  // namespace engine
