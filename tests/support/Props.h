#pragma once

#include "support/Game.h"

// Handling the props as a player does.

inline constexpr const char* kPropBanner = "Game/BottomLayer/BottomLayerTopBG.pvr.ccz";

inline int stock(PropID id) { return profile().getPropCountNumber(id); }
/// The middle of the prop's button on the bar.
engine::Vec2 propButton(PropID id);
/// How often the prop has been heard to act.
int timesUsed(const Game& game, PropID id);
/// The picker's button for a colour, while it is open.
const engine::Node* pickerCat(const Game& game, StarValue colour);

/// Presses the button and waits for the banner.
void selectProp(Game& game, PropID id);
/// Selects the prop and aims it; the magic fish then turns the cat purple. Does not wait for the result.
void useProp(Game& game, PropID id, int column, int row);

/// Makes the prop unknown to the player, and the game's stage the one that introduces it.
void prepareUnlock(Game& game, PropID id);
/// Each waits until its button can be pressed.
void waitForUnlockDialog(Game& game);
const engine::Node* waitForTutorialStep(Game& game);
