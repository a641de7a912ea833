#pragma once

#include "support/Stage.h"

/// The ways in which a rewarded video can go.
enum class VideoOutcome { Completed, ClosedEarly, Refused, Failed, CompletedTwice, CompletedAfterDismissal };

inline constexpr VideoOutcome kVideoOutcomes[] = {
    VideoOutcome::Completed, VideoOutcome::ClosedEarly,    VideoOutcome::Refused,
    VideoOutcome::Failed,    VideoOutcome::CompletedTwice, VideoOutcome::CompletedAfterDismissal,
};

/// The network reports a completion in it.
bool isCompleted(VideoOutcome outcome);
std::ostream& operator<<(std::ostream& out, VideoOutcome outcome);

/// An ad network on a stage's Java side. It starts with a video and both interstitials loaded and with
/// no banner; make it before the screen that asks for them.
class ScriptedAds {
public:
    explicit ScriptedAds(Stage& stage);
    ScriptedAds(const ScriptedAds&) = delete;

    bool hasVideo = true;
    bool hasInterstitial = true;
    bool hasLevelBeginInterstitial = true;

    /// The network has a video but will not start it.
    bool refusesVideos = false;

    int videosShown = 0;
    int interstitialsShown = 0;
    int levelBeginInterstitialsShown = 0;

    /// A banner appears along the top, `height` design units high. The game can dismiss it and ask for
    /// it again, which takes effect on the next frame.
    void showBanner(float height = 75);
    /// The network takes its banner away for good.
    void hideBanner();
    bool isBannerShown() const { return isBannerShown_; }

    /// A video finishes loading.
    void loadVideo();
    /// Runs `press`, which must ask for a video within five seconds, and plays that video out.
    void playVideo(VideoOutcome outcome, const std::function<void()>& press);
    /// Plays out the video that the game has just started, a frame between events. The next one is loaded
    /// at the end, unless `hasVideo` is off.
    void finishVideo(VideoOutcome outcome);

private:
    void setBannerShown(bool shown);

    Stage& stage_;
    bool hasBanner_ = false;
    bool isBannerShown_ = false;
};
