#pragma once

// What the Java side, or whatever stands in for it, tells the game and asks of it. Any thread may call
// these: a report does its work on the main thread, and a question is answered on the spot.
namespace morvek::natives {

/// In screen pixels.
void setBannerAdHeightInternal(float y, float height);
void postWillShowBannerAdNotification();
void postWillDismissBannerAdNotification();
void didReceiveAd(float height);

/// `network` is an MVVideoAdsPlatform, or any other number.
void videoAdsDidShow(int network);
void videoAdsCompleted(int network);
void videoAdsPlayFailed(int network);
void videoAdsDidDismiss(int network);
void videoAdsDidCache(int network);

void didPressRateButton();
void didPressRateLaterButton();
void didSubmitScore(double score);
void didGetFreeMagicFish(int points);

/// The player's sound-effects switch; on until the save has been loaded.
bool isVideoAdsSoundEnable();

}  // namespace morvek::natives
