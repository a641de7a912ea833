#pragma once

// Whoever changes the player's gold posts one of these two, and every gold counter observes both.

/// A reward has been paid.
inline constexpr const char* kNotificationDidGetMagicFish = "kNotificationDidGetMagicFish";
/// A prop or a coin pack has been bought.
inline constexpr const char* kNotificationDidPurchaseProduct = "kNotificationDidPurchaseProduct";

/// The mystery box is closing: gold and props have changed, and the next box is locked.
inline constexpr const char* kNotificationCheckMysteryBox = "NotificationCheckMysteryBox";
