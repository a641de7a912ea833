/*
 * Turns earnings from an offer wall into notifications, either as a number or as an array of
 * units; a number of 0 or less is dropped.
 */
#include "platform/ads/MVPointWallHandler.h"

#include "engine/core/Notifications.h"
#include "foundation/values/MVNumber.h"

using namespace engine;

namespace morvek {

void MVPointWallHandler::didRecievePoints(int points, MVAdPlatform) {
    if (points > 0) Notifications::post(kNotificationDidReceivePointsFromWall, MVNumber::create(points));
}

void MVPointWallHandler::didRecievePoint(Array* units) {
    Notifications::post(kNotificationDidReceivePointUnitsFromWall, units);
}

}  // namespace morvek
