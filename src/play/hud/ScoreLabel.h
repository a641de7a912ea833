#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

/// A number that counts towards its target: quickly while the gap is wide, and slowing as it closes.
class ScoreLabel : public morvek::MVLabelSpriteFrame {
public:
    static ScoreLabel* create(int score, const std::string& framePrefix, const std::string& textureFile) {
        return engine::make<ScoreLabel>(score, framePrefix, textureFile);
    }

    using MVLabelSpriteFrame::init;
    bool init(int score, const std::string& prefix, const std::string& textureFile);

    /// An animated score is counted to only between startUpdate and stopUpdate.
    void setScore(int score, bool animated);
    int getDisplayScore() const { return static_cast<int>(displayScore); }
    void startUpdate();
    void stopUpdate() { isUpdating = false; }

    /// The share of the gap that is counted in a second.
    void setAnimationSpeed(float speed) { animationSpeed = speed; }
    /// Points a second.
    int displaySpeed(int gap) const;
    /// Whether a rising count skips its last few points and then stops.
    bool getCompletedAutoStop() const { return completedAutoStop; }
    void setCompletedAutoStop(bool stops) { completedAutoStop = stops; }

private:
    void update(float seconds);

    // Doubles, because past a million points a float would swallow the count's last, small steps.
    double displayScore = 0;
    double targetScore = 0;
    bool isUpdating = false;
    float animationSpeed = 1.2f;
    bool completedAutoStop = false;
};
