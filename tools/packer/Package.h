#pragma once

#include "engine/render/PackedTexture.h"
#include "packer/Source.h"

namespace packer {

/// The texture key of a settings file.
engine::TextureKey readTextureKey(const fs::path& settings);

/// Brings the folder `package` up to date with `assets` and `settings`: rebuilds what has changed and
/// deletes what no source makes any more. Returns one message for each source that failed.
std::vector<std::string> buildPackage(const fs::path& assets, const fs::path& settings,
                                      const fs::path& package);

}  // namespace packer
