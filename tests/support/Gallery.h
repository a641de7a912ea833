#pragma once

#include "support/Stage.h"

/// Calls `visit` once for each language on each of the two screen families, each time in a process of its
/// own. `visit` starts a Stage or a Game with the options and walks through its screens, calling `snapshot`
/// at each. That proves that every language has all its pictures.
void forEachLook(const std::function<void(const StageOptions&)>& visit);

/// When ZUNDRA_SCREENSHOTS is set, writes screenshots/`screen`/<look>.png in the build folder;
/// scripts/screenshots sets it.
void snapshot(Stage& stage, const std::string& screen);
