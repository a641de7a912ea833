#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

// What the coin store and the prop offer are both drawn with. Either loads the price sheet, and it stays.

inline constexpr const char* kStorePanelPicture = "MainMenu/Store/StoreAlertBG.pvr.ccz";
inline constexpr const char* kStoreRowFrame = "CommonResource/shopCellBarBg.png";
inline constexpr const char* kPriceSheet = "MainMenu/Store/PriceNumber";
/// The contents of a row, while it is held.
inline constexpr engine::Color kHeldRowTint{180, 180, 180};

inline morvek::MVLabelSpriteFrame* priceNumber(const std::string& text) {
    return morvek::MVLabelSpriteFrame::create(text, "PriceNumber/p", "MainMenu/Store/PriceNumber.pvr.ccz");
}
