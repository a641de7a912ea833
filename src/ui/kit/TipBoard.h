#pragma once

#include "engine/scene/Sprite.h"

// The cat with the speech bubble that every guide and tutorial explains itself with, and their hand.

inline constexpr const char* kThinkingCat = "GuideLayer/thinkCat.png";
inline constexpr const char* kWavingCat = "GuideLayer/openEyesCat.png";

/// Its pictures, and the tips in the current language.
void loadGuideSheets();
void unloadGuideSheets();

/// Both are frame names.
engine::Sprite* tipBoard(const char* tip, const char* cat);

/// Pulses, with a ripple at its fingertip, which is its top left corner. It is on the common sheet.
engine::Sprite* pointingHand();
