#pragma once

#include "engine/animation/Skeleton.h"
#include "ui/kit/MVLabelSpriteFrame.h"

// What the pick and the reward panel are both drawn with. Either loads it; the panel, which is the
// last to go, unloads it.

void loadGiftArt();
void unloadGiftArt();

/// The box that hops, opens and glows; null when its file is damaged.
engine::Skeleton* giftArmature();

/// `text` in one of the sheet's digit sets: "gold", "g" or "Box". `spacing` is in art pixels.
morvek::MVLabelSpriteFrame* giftNumber(const std::string& text, const std::string& digits, float spacing = 0);

/// A coin with `text` to its right.
engine::Node* coinAmountNode(const std::string& text);
