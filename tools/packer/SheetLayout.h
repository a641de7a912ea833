#pragma once

#include <map>

#include "engine/render/Image.h"

namespace packer {

struct PackedSheet {
    engine::Image texture;
    /// By frame name, in the form that engine::SpriteSheet reads.
    std::map<std::string, std::string> frames;
};

/// Trims the pictures and lays them out on as small a texture as it finds, with clear space between.
PackedSheet packSheet(const std::map<std::string, engine::Image>& pictures);

}  // namespace packer
