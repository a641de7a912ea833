/*
 * Acts as the ad network in both directions. The constructor defines the Java methods through
 * which the game asks for ads, and the other methods report back through the game's own callbacks.
 * playVideo joins the two halves: it lets the test press, waits for the request and then sends the
 * events that scriptOf lists for the outcome.
 */
#include "support/ScriptedAds.h"

#include "engine/core/MainThread.h"
#include "platform/ads/MVAdController.h"
#include "platform/ads/MVVideoAdCallback.h"

using namespace engine;
using namespace morvek;

namespace {

struct Script {
    const char* name;
    std::vector<void (*)(MVVideoAdsPlatform)> events;
};

Script scriptOf(VideoOutcome outcome) {
    constexpr auto show = MVVideoAdCallback::videoAdsDidShow;
    constexpr auto complete = MVVideoAdCallback::videoAdsCompleted;
    constexpr auto dismiss = MVVideoAdCallback::videoAdsDidDismiss;
    constexpr auto fail = MVVideoAdCallback::videoAdsPlayFailed;
    switch (outcome) {
        case VideoOutcome::Completed: return {"Completed", {show, complete, dismiss}};
        case VideoOutcome::ClosedEarly: return {"ClosedEarly", {show, dismiss}};
        case VideoOutcome::Failed: return {"Failed", {fail, dismiss}};
        case VideoOutcome::CompletedTwice: return {"CompletedTwice", {show, complete, complete, dismiss}};
        // The completion arrives last here, a frame after the dismissal, so a reward must not
        // depend on the video still being open.
        case VideoOutcome::CompletedAfterDismissal:
            return {"CompletedAfterDismissal", {show, dismiss, complete}};
        default: return {"Refused", {}};
    }
}

}  // namespace

bool isCompleted(VideoOutcome outcome) {
    return std::ranges::count(scriptOf(outcome).events, &MVVideoAdCallback::videoAdsCompleted) > 0;
}

std::ostream& operator<<(std::ostream& out, VideoOutcome outcome) { return out << scriptOf(outcome).name; }

ScriptedAds::ScriptedAds(Stage& stage) : stage_(stage) {
    // The flags and counters are references to members, so a test can change a flag at any time
    // and the next Java call sees it. This object must outlive those calls.
    const auto offer = [&](const char* query, const char* show, const bool& isLoaded, int& shown) {
        stage.java.define(query, [&isLoaded](const JavaCall&) { return isLoaded; });
        stage.java.define(show, [this, &isLoaded, &shown](const JavaCall&) {
            // A refusal leaves the query's answer at true: the game is told that there is an ad
            // and then fails to start it.
            const bool starts = isLoaded && !refusesVideos;
            shown += starts;
            return starts;
        });
    };
    offer("isVideoAdAvailable", "showVideoAd", hasVideo, videosShown);
    offer("isInterstitialAdAvailable", "showInterstitialAd", hasInterstitial, interstitialsShown);
    offer("isInterstitialLevelBeginAvailabel", "showInterstitialLevelBeginAd", hasLevelBeginInterstitial,
          levelBeginInterstitialsShown);

    stage.java.define("isDisplayingBannerAd", [this](const JavaCall&) { return isBannerShown_; });
    for (const bool shown : {true, false}) {
        stage.java.define(shown ? "showBannerAd" : "dismissBannerAd", [this, shown](const JavaCall&) {
            // Posted, so the banner does not change inside the Java call. hasBanner_ is read when
            // the task runs, so a hideBanner in between wins.
            MainThread::post([this, shown] { setBannerShown(shown && hasBanner_); });
            return JavaValue{};
        });
    }
}

void ScriptedAds::showBanner(float height) {
    const View& view = Director::shared().view();
    const Rect viewport = view.viewport();
    const float pixels = height * view.scale();
    // The height is set before the notification goes out. At scale 1 in a viewport 800 high from
    // 0, a banner of 75 gets 725 and 75.
    MVAdController::setBannerAdHeightInternal(viewport.origin.y + viewport.size.height - pixels, pixels);
    hasBanner_ = true;
    setBannerShown(true);
}

void ScriptedAds::hideBanner() {
    hasBanner_ = false;
    setBannerShown(false);
}

void ScriptedAds::setBannerShown(bool shown) {
    // Asking for the state that already holds sends no notification.
    if (std::exchange(isBannerShown_, shown) == shown) return;
    if (shown) {
        MVAdController::postWillShowBannerAdNotification();
    } else {
        MVAdController::postWillDismissBannerAdNotification();
    }
}

void ScriptedAds::loadVideo() {
    hasVideo = true;
    MVVideoAdCallback::videoAdsDidCache(VideoAdsAdmob);
}

void ScriptedAds::playVideo(VideoOutcome outcome, const std::function<void()>& press) {
    // Counted before the press, so that earlier requests do not end the wait.
    const int asked = stage_.java.count("showVideoAd");
    refusesVideos = outcome == VideoOutcome::Refused;
    press();
    stage_.waitUntil([&] { return stage_.java.count("showVideoAd") > asked; }, 5);
    // A refused video never started, so it has no events to play; the flag is cleared for the next
    // one.
    if (!std::exchange(refusesVideos, false)) finishVideo(outcome);
}

void ScriptedAds::finishVideo(VideoOutcome outcome) {
    for (const auto event : scriptOf(outcome).events) {
        event(VideoAdsAdmob);
        stage_.step();
    }
    if (hasVideo) loadVideo();
}
