#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

// What the wheel's screen, its segments and its countdown draw from. The screen loads the sheet.

inline constexpr const char* kWheelSheet = "MainMenu/LuckySpinLayer";
inline constexpr const char* kWheelPicture = "MainMenu/LuckySpinBG.pvr.ccz";
inline constexpr const char* kWheelCoverPicture = "MainMenu/LuckySpinGrayBG.pvr.ccz";
inline constexpr const char* kWheelFishIcon = "LuckySpinLayer/bonusItem1.png";

/// A text in one of the sheet's glyph sets: "bonusNum", "rwardNum" or "timesSM".
inline morvek::MVLabelSpriteFrame* wheelNumber(const std::string& text, const std::string& glyphs) {
    return morvek::MVLabelSpriteFrame::create(text, "LuckySpinLayer/number/" + glyphs,
                                              "MainMenu/LuckySpinLayer.pvr.ccz");
}
