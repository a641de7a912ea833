#pragma once

#include "engine/core/Geometry.h"

namespace morvek {

class MVVideoAdPriority;

inline constexpr const char* kNotificationWillShowBannerAd = "kNotificationWillShowBannerAd";
inline constexpr const char* kNotificationWillDismissBannerAd = "kNotificationWillDismissBannerAd";
inline constexpr const char* kNotificationDidReceiveAd = "kNotificationDidReceiveAd";

enum AdAnimationType : int { AdAnimationTop = 1, AdAnimationBottom };
enum kMVAdInterstitialPlatform : int { InterstitialAdmob = 1, InterstitialFacebook };
enum MVAdPlatform : int { AdPlatformFreeMagicFishWall = 2 };

/// Asks the Java side for banners, interstitials and rewarded videos. What comes of it arrives later,
/// as notifications. Main thread only.
class MVAdController {
public:
    /// Only the first call counts.
    static void initializeAds();

    // The banner. Only the form without a position heeds the type.

    static void showBannerAd();
    static void showBannerAd(AdAnimationType type);
    static void showBannerAd(AdAnimationType type, float y);
    static void showBannerAd(AdAnimationType type, float x, float y, float z = 0);
    static void showBannerAd(engine::Vec2 position, engine::Vec2 unused);
    static void dismissBannerAd();
    static bool isDisplayingBannerAd();
    static float getBannerAdHeight() { return isDisplayingBannerAd() ? bannerHeight_ : 0; }

    // The Java side's reports on the banner.

    /// Takes the banner's bottom edge and height in screen pixels, and keeps what of it covers the game.
    static void setBannerAdHeightInternal(float y, float height);
    static void postWillShowBannerAdNotification();
    static void postWillDismissBannerAdNotification();

    // Interstitials. Showing tells whether one was shown.

    static void prepareInterstitialAd();
    static bool isInterstitialAdAvailable();
    static bool showInterstitialAd();
    static void prepareInterstitialLevelBeginAd();
    static bool isInterstitialLevelBeginAdAvailable();
    static bool showInterstitialLevelBeginAd();
    static bool showInterstitialAdAfterLoad(bool) { return false; }
    static kMVAdInterstitialPlatform interstitialAdPriority() { return interstitialPriority_; }
    static void setInterstitialAdPriority(kMVAdInterstitialPlatform first) { interstitialPriority_ = first; }

    // Rewarded videos; a VideoAdObserver hears how they end.

    static void initVideoAd(MVVideoAdPriority*) { areVideoAdsStarted_ = true; }
    static void prepareVideos();
    static bool isVideoAdAvailable();
    /// True when a video started.
    static bool showVideoAd();
    static bool videoAdBackPressed() { return false; }

    // The limits of the online configuration: minutes between two videos, and videos to a day.

    static int getShopVideoAdCoolTime();
    static int getShopVideoAdPlayMaxNumber();
    static int getRouletteVideoAdCoolTime();
    static int getRouletteVideoAdPlayMaxNumber();

    // Networks that are not attached.

    static void updateInterstitialAdPriority() {}
    static void checkRequestIDFA() {}
    static void initAdPlatform(MVAdPlatform) {}
    static void showWallAd(MVAdPlatform) {}
    static void initYouMiWall() {}
    static void showYouMiWall() {}
    static void initLiMeiWall() {}
    static void showLiMeiWall() {}
    static bool isWapsWallSupport() { return true; }
    static void initWapsWall() {}
    static void showWapsWall() {}
    static void initTapjoy() {}
    static void showTapjoyWall() {}
    static void showTapjoyVideoAd() {}
    static void initCocounion() {}
    static void showCocounionWall() {}
    static void showInHouseAd() {}

private:
    static inline bool areAdsStarted_ = false;
    static inline bool areVideoAdsStarted_ = false;
    static inline float bannerHeight_ = 0;
    static inline kMVAdInterstitialPlatform interstitialPriority_ = InterstitialAdmob;
};

/// Asks for the banner where every screen wants it: at the top, clear of the notch.
void showTopBanner();
/// How much of the window the banner covers, in design units; 0 while there is none.
float bannerHeight();
/// The same with the notch: how far down a screen's top row must start.
float topInset();

}  // namespace morvek
