#pragma once

namespace morvek {

inline constexpr const char* kNotificationVideoAdsCompleted = "kNotificationVideoAdsCompleted";
inline constexpr const char* kNotificationVideoAdsDidShow = "kNotificationVideoAdsDidShow";
inline constexpr const char* kNotificationVideoAdsDidDismiss = "kNotificationVideoAdsDidDismiss";
inline constexpr const char* kNotificationVideoAdsDidCache = "kNotificationVideoAdsDidCache";
inline constexpr const char* kNotificationVideoAdsPlayFailed = "kNotificationVideoAdsPlayFailed";

/// The network that served a video, as the Java side numbers them.
enum MVVideoAdsPlatform : int {
    VideoAdsNone = 0,
    VideoAdsChartboost = 1,
    VideoAdsVungle = 2,
    VideoAdsColony = 4,
    VideoAdsAdmob = 5,
    VideoAdsFacebook = 6,
    VideoAdsUnity = 7,
};

/// Turns the events of a rewarded video into notifications, whatever its network. Main thread only.
class MVVideoAdCallback {
public:
    static void videoAdsCompleted(MVVideoAdsPlatform network);
    static void videoAdsDidShow(MVVideoAdsPlatform network);
    static void videoAdsDidDismiss(MVVideoAdsPlatform network);
    static void videoAdsDidCache(MVVideoAdsPlatform network);
    static void videoAdsPlayFailed(MVVideoAdsPlatform network);

    /// Null for a network without a name.
    static const char* getVideoAdsPlatformString(MVVideoAdsPlatform network);
};

}  // namespace morvek
