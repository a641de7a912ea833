#pragma once

#include "engine/scene/Layer.h"
#include "ui/kit/MVLabelSpriteFrame.h"

namespace desktop {

/// The desktop's rewarded video: a cat dances for three seconds over the whole window. The close button
/// and the back key end it early.
class VideoCard : public engine::Layer {
public:
    using Ended = std::function<void(bool wasCompleted)>;

    /// Null when the package lacks its pictures. The card removes itself before it calls `ended`.
    static VideoCard* create(Ended ended) {
        return engine::makeWith<VideoCard>(&VideoCard::initWithCallback, std::move(ended));
    }
    bool initWithCallback(Ended ended);

    bool onBackKey(engine::KeyPhase phase) override;

private:
    void addCat(engine::Node* television);
    void addCountdown(engine::Node* television);
    void end(bool wasCompleted);

    Ended ended_;
};

}  // namespace desktop
