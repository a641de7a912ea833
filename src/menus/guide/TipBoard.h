#pragma once

#include "engine/scene/Sprite.h"

// The cat with the speech bubble that every guide and tutorial explains itself with.

inline constexpr const char* kThinkingCat = "GuideLayer/thinkCat.png";
inline constexpr const char* kWavingCat = "GuideLayer/openEyesCat.png";

/// Its pictures, and the tips in the current language.
void loadGuideSheets();
void unloadGuideSheets();

/// Both are frame names.
engine::Sprite* tipBoard(const char* tip, const char* cat);
