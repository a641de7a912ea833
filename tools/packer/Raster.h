#pragma once

#include "engine/render/PackedTexture.h"

namespace packer {

/// Draws plain SVG at its own size, times the root's "data-scale" when it has one.
engine::Image rasterize(const std::string& svg);

/// The bytes of a picture file of the kind that the ending of `name` asks for.
std::string encodePicture(const engine::Image& image, const std::string& name, const engine::TextureKey& key);

}  // namespace packer
