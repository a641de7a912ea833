#pragma once

#include <optional>
#include <string>

namespace desktop {

/// Creates the user's save folder and locks it until the process ends, so that two copies of the game
/// never overwrite each other's save. Nothing on failure, which `error` then explains.
std::optional<std::string> claimSaveFolder(std::string& error);

}  // namespace desktop
