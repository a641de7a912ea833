#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

/// The command line.
struct Options {
    static const char* const kUsage;
    static Options parse(const std::vector<std::string>& words);

    /// The window's size; without one it is fitted to the display.
    std::optional<engine::Size> size;
    bool wantsHelp = false;
    bool wantsVersion = false;
    /// What is wrong with the command line; empty when nothing is.
    std::string error;
};

}  // namespace desktop
