#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Sprite.h"

// What the main menu's buttons look like. The guides draw their copies with the same functions.
// All of them need this sheet.

inline constexpr const char* kMainMenuSheet = "MainMenu/MainMenu";
inline constexpr const char* kMainLightPicture = "MainMenu/MainLight.pvr.ccz";

/// What stands on one of the three large buttons.
struct LargeButtonLook {
    /// A caption's prefix.
    const char* title;
    const char* icon;
    /// In art pixels.
    float iconX;
};

inline constexpr LargeButtonLook kRecordsButtonLook{"MainMenu/myRecord", "MainMenu/capIcon.png", 30};

engine::Sprite* historyButtonNode(const LargeButtonLook& look, bool selected = false);
engine::Sprite* buttonDisableNode(const LargeButtonLook& look);

engine::Sprite* luckySpinNode();
/// Puts the turning wheel and its pointer on a button that has that face.
void addLuckyWheel(engine::Node* button);

/// The button with the waiting box on it; the box's armature must be loaded.
engine::MenuItem* mysteryBoxButton(engine::MenuItem::Callback callback);
/// The locked face, which names the stage to complete.
engine::Sprite* mysteryBoxLockNode(int goal);

// Where the buttons that the guides copy stand on the main menu, in window coordinates. The records button
// makes room for a banner as it is now.

engine::Vec2 recordsButtonPoint();
engine::Vec2 luckySpinButtonPoint();
engine::Vec2 mysteryBoxButtonPoint();

/// The device has the 480-pixel art, for which a few measures are given apart.
bool hasSmallArt();
