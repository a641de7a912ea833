#pragma once

#include "packer/Source.h"
#include "packer/sound/Instruments.h"

namespace packer {

/// Plays the rows of a ".score" file (see docs/assets.md) in a small room, at the common loudness.
Samples perform(const std::vector<Row>& score);

}  // namespace packer
