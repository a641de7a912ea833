/*
 * Keeps a layer's layout in step with the banner, first catching up with one already displayed on
 * entry, then following the notifications until exit.
 */
#include "platform/ads/MVAdLayer.h"

#include "platform/ads/MVAdController.h"

namespace morvek {

void MVAdLayer::willShowAd() {
    // The flag turns before the hook runs, so a repeated notice changes nothing.
    if (!std::exchange(isInAdLayout, true)) willChangeToAdUI();
}

void MVAdLayer::willDismissAd() {
    if (std::exchange(isInAdLayout, false)) willChangeToNormalUI();
}

void MVAdLayer::onEnter() {
    Layer::onEnter();
    if (MVAdController::isDisplayingBannerAd()) willShowAd();
    observe(kNotificationWillShowBannerAd, [this] { willShowAd(); });
    observe(kNotificationWillDismissBannerAd, [this] { willDismissAd(); });
}

void MVAdLayer::onExit() {
    stopObserving();
    Layer::onExit();
}

}  // namespace morvek
