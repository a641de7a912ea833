#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

// What the records screen, its rows and its confirmation draw with.

inline constexpr const char* kRecordsSheet = "MainMenu/HistoryRecordLayer";

/// `text` in one of the records sheet's glyph sets: "" (small), "L" (ranks) or "LV" (on a ribbon).
inline morvek::MVLabelSpriteFrame* recordNumber(const std::string& text, const std::string& set = {}) {
    return morvek::MVLabelSpriteFrame::create(text, "HistoryRecordLayer/number/" + set,
                                              "MainMenu/HistoryRecordLayer.pvr.ccz");
}
