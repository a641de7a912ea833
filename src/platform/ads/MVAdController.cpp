/*
 * Passes the game's requests for banners, interstitials and rewarded videos to the Java side, and
 * takes in its reports on the banner. A reported position is turned from screen pixels into design
 * units and kept in bannerHeight_, which the getter gives out only while a banner is displayed;
 * topInset() builds on that for the screens. The limits on videos come from the online
 * configuration instead.
 */
#include "platform/ads/MVAdController.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "platform/MVGameCommon.h"
#include "platform/config/MVSocialOnlineConfig.h"
#include "platform/java/JavaCalls.h"

using namespace engine;

namespace morvek {

void MVAdController::initializeAds() {
    // The exchange sets the flag and yields its old value in one step, so a second call finds true
    // and does nothing. Nothing in the class resets it.
    if (!std::exchange(areAdsStarted_, true)) MVJniInitializedAds();
}

void MVAdController::showBannerAd() { MVJniShowBannerAd(); }

void MVAdController::showBannerAd(AdAnimationType type) {
    if (type == AdAnimationBottom) {
        MVJniShowBannerAdOnBottom();
    } else {
        // A value other than AdAnimationBottom, even one outside the enum, takes the plain
        // request.
        MVJniShowBannerAd();
    }
}

void MVAdController::showBannerAd(AdAnimationType, float y) { MVJniShowBannerAdPositionY(y); }

void MVAdController::showBannerAd(AdAnimationType, float x, float y, float) {
    MVJniShowBannerAdPositionXY(x, y);
}

void MVAdController::showBannerAd(Vec2 position, Vec2) {
    MVJniShowBannerAdPositionXY(position.x, position.y);
}

void MVAdController::dismissBannerAd() { MVJniDismissBannerAd(); }

bool MVAdController::isDisplayingBannerAd() { return MVJniIsDisplayingBannerAd(); }

void MVAdController::setBannerAdHeightInternal(float y, float height) {
    // The y axis points up, and only the part inside the viewport counts. With a viewport from 100
    // to 1100 and a scale of 2, a banner at y 1050 of height 120 reaches 1170, so 50 pixels are
    // visible and 25 units are kept. At y 40 with height 100 it reaches 140, which leaves 40
    // pixels, or 20 units.
    const View& view = Director::shared().view();
    const Rect viewport = view.viewport();
    const float bottom = viewport.origin.y;
    const float top = bottom + viewport.size.height;

    float visible = height;
    if (y < bottom) {
        // A banner wholly outside would give a negative number here, hence the floor of 0.
        visible = std::max(0.f, y + height - bottom);
    } else if (y + height > top) {
        visible = std::max(0.f, top - y);
    }
    // A scale of 0 would mean a division by zero, so the pixels are then kept unconverted.
    bannerHeight_ = view.scale() == 0 ? visible : visible / view.scale();
}

void MVAdController::postWillShowBannerAdNotification() {
    Notifications::post(kNotificationWillShowBannerAd);
}

void MVAdController::postWillDismissBannerAdNotification() {
    Notifications::post(kNotificationWillDismissBannerAd);
}

void MVAdController::prepareInterstitialAd() { MVJniPrepareInterstitialAd(); }

bool MVAdController::isInterstitialAdAvailable() { return MVJniIsInterstitialAdAvailable(); }

bool MVAdController::showInterstitialAd() { return MVJniShowInterstitialAd(); }

void MVAdController::prepareInterstitialLevelBeginAd() { MVJniPrepareInterstitialLevelBeginAd(); }

bool MVAdController::isInterstitialLevelBeginAdAvailable() {
    return MVJniIsInterstitialLevelBeginAvailabel();
}

bool MVAdController::showInterstitialLevelBeginAd() { return MVJniShowInterstitialLevelBeginAd(); }

void MVAdController::prepareVideos() { MVJniPrepareVideos(); }

bool MVAdController::isVideoAdAvailable() { return MVJniIsVideoAdAvailable(); }

bool MVAdController::showVideoAd() { return MVJniShowVideoAd(); }

int MVAdController::getShopVideoAdCoolTime() {
    return MVSocialOnlineConfig::sharedInstance()->getShopVideoAdCoolTime();
}

int MVAdController::getShopVideoAdPlayMaxNumber() {
    return MVSocialOnlineConfig::sharedInstance()->getShopVideoPlayMaxNum();
}

int MVAdController::getRouletteVideoAdCoolTime() {
    return MVSocialOnlineConfig::sharedInstance()->getRouletteVideoAdCoolTime();
}

int MVAdController::getRouletteVideoAdPlayMaxNumber() {
    return MVSocialOnlineConfig::sharedInstance()->getRouletteVideoAdPlayMaxNumber();
}

void showTopBanner() {
    // The fringe height is 0 at present, so the position sent is 0 whatever the factor.
    MVAdController::showBannerAd(AdAnimationTop, 0.79f * MVGameCommon::getiPhoneXFringeHeight());
}

float bannerHeight() { return MVAdController::getBannerAdHeight(); }

// The sum changes when the banner comes or goes, so a layout built on it must ask again.
float topInset() { return bannerHeight() + MVGameCommon::getiPhoneXFringeHeight(); }

}  // namespace morvek
