#pragma once

#include "engine/scene/Node.h"

namespace morvek {

/// A second base for the screens that offer a rewarded video. Call `observeVideoAds(this)` on entering
/// the stage and `stopObserving()` on leaving it.
///
/// Networks differ in what they report: a completion may come twice, or after the dismissal.
class VideoAdObserver {
protected:
    enum class VideoState { Idle, Running, Completed };

    ~VideoAdObserver() = default;

    void observeVideoAds(engine::Node* screen);

    virtual void videoAdsDidShow() = 0;
    /// Watched to the end: the only event that may pay.
    virtual void videoAdsCompleted() = 0;
    /// Closed, paid or not. A failure counts as a dismissal too, so that no screen waits for ever; one
    /// video may therefore be dismissed twice.
    virtual void videoAdsDidDismiss() = 0;
    /// A video has been loaded.
    virtual void videoAdsDidCache() = 0;
};

}  // namespace morvek
