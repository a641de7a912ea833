#pragma once

#include <array>

#include "data/props/PropData.h"
#include "engine/core/Geometry.h"
#include "platform/analytics/GoldExpendFrom.h"

/// The sheet with the bar's buttons and every picture of a prop.
inline constexpr const char* kPropsSheet = "Game/BottomLayer/BottomLayer";

/// All that tells one prop from another on the bar, in its tutorial and in its two dialogs.
struct PropKind {
    PropID id;
    /// Of its button on the bar, in art pixels.
    float distanceFromRight;
    // Frames
    const char* icon;
    const char* bigPicture;
    const char* bannerText;
    const char* guideText;
    // Caption prefixes
    const char* unlockText;
    const char* offerTitle;
    const char* offerText;
    morvek::GoldExpendFrom goldUse;

    engine::Vec2 buttonPosition() const;
};

/// From left to right.
extern const std::array<PropKind, 4> kPropKinds;
/// Null for an id that names no prop.
const PropKind* findPropKind(PropID id);

/// One distribution channel has a taller bar on tall screens.
bool isBarRaised();
/// The y of the bar's buttons.
float barLevel();
engine::Vec2 pauseButtonPosition();
