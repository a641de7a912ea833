#pragma once

#include "engine/core/Values.h"
#include "platform/ads/MVAdController.h"

namespace morvek {

/// Its object is an MVNumber.
inline constexpr const char* kNotificationDidReceivePointsFromWall = "kNotificationDidReceivePointsFromWall";
/// Its object is an Array of MVPointWallUnit.
inline constexpr const char* kNotificationDidReceivePointUnitsFromWall =
    "kNotificationDidReceivePointUnitsFromWall";

/// Announces what the player has earned on an offer wall.
class MVPointWallHandler {
public:
    static void didRecievePoints(int points, MVAdPlatform platform);
    static void didRecievePoint(engine::Array* units);
};

}  // namespace morvek
