/*
 * Routes five video notifications to four handlers, with a failed playback sharing the dismissal
 * handler. The callbacks hold a bare this, so observation must end before the observer is
 * destroyed.
 */
#include "platform/ads/VideoAdObserver.h"

#include "platform/ads/MVVideoAdCallback.h"

namespace morvek {

void VideoAdObserver::observeVideoAds(engine::Node* screen) {
    screen->observe(kNotificationVideoAdsDidShow, [this] { videoAdsDidShow(); });
    screen->observe(kNotificationVideoAdsCompleted, [this] { videoAdsCompleted(); });
    screen->observe(kNotificationVideoAdsDidDismiss, [this] { videoAdsDidDismiss(); });
    screen->observe(kNotificationVideoAdsPlayFailed, [this] { videoAdsDidDismiss(); });
    screen->observe(kNotificationVideoAdsDidCache, [this] { videoAdsDidCache(); });
}

}  // namespace morvek
