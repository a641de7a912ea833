/*
 * Posts a notification for each reported stage of a rewarded video, and also logs an analytics
 * event when one is completed. The network is ignored and the notifications carry no object, so an
 * observer cannot learn from them which network served the video.
 */
#include "platform/ads/MVVideoAdCallback.h"

#include "engine/core/Notifications.h"
#include "platform/analytics/MVFirebaseHelper.h"

using namespace engine;

namespace morvek {

void MVVideoAdCallback::videoAdsCompleted(MVVideoAdsPlatform) {
    Notifications::post(kNotificationVideoAdsCompleted);
    MVFirebaseHelper::firebaseEvents("AD_VideoCompleted");
}

void MVVideoAdCallback::videoAdsDidShow(MVVideoAdsPlatform) {
    Notifications::post(kNotificationVideoAdsDidShow);
}

void MVVideoAdCallback::videoAdsDidDismiss(MVVideoAdsPlatform) {
    Notifications::post(kNotificationVideoAdsDidDismiss);
}

void MVVideoAdCallback::videoAdsDidCache(MVVideoAdsPlatform) {
    Notifications::post(kNotificationVideoAdsDidCache);
}

void MVVideoAdCallback::videoAdsPlayFailed(MVVideoAdsPlatform) {
    Notifications::post(kNotificationVideoAdsPlayFailed);
}

const char* MVVideoAdCallback::getVideoAdsPlatformString(MVVideoAdsPlatform network) {
    switch (network) {
        case VideoAdsChartboost: return "Chartboost";
        case VideoAdsVungle: return "Vungle";
        case VideoAdsColony: return "Colony";
        case VideoAdsAdmob: return "Admob";
        case VideoAdsFacebook: return "Facebook";
        case VideoAdsUnity: return "Unity";
        // VideoAdsNone ends here, as does a number that the enum leaves out, such as 3, so callers
        // must test for null before using the text.
        default: return nullptr;
    }
}

}  // namespace morvek
