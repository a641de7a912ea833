/*
 * Lets the shown score chase a target at a speed that grows with the gap. An animated setScore
 * only moves the target; the digits follow in update, which needs startUpdate to have run.
 */
#include "play/hud/ScoreLabel.h"

#include <limits>

namespace {

constexpr double kSlowestRate = 2;
constexpr double kAutoStopGap = 4;
constexpr double kLargestInt = std::numeric_limits<int>::max();

}  // namespace

bool ScoreLabel::init(int score, const std::string& prefix, const std::string& textureFile) {
    displayScore = targetScore = score;
    return initWithString(std::to_string(score), prefix, textureFile);
}

void ScoreLabel::setScore(int score, bool animated) {
    targetScore = score;
    if (animated) return;
    displayScore = score;
    setString(std::to_string(score));
}

void ScoreLabel::startUpdate() {
    isUpdating = true;
    schedule("count", 0, [this](float seconds) { update(seconds); });
}

// Points per second, rounded up. The lower bound keeps the last points from crawling, and the
// upper one keeps the cast within int.
int ScoreLabel::displaySpeed(int gap) const {
    const double rate = std::ceil(animationSpeed * static_cast<float>(gap));
    return static_cast<int>(std::clamp(rate, kSlowestRate, kLargestInt));
}

void ScoreLabel::update(float seconds) {
    if (!isUpdating || getDisplayScore() == static_cast<int>(targetScore)) return;

    const double gap = std::abs(targetScore - displayScore);
    const double step = displaySpeed(static_cast<int>(std::min(gap, kLargestInt))) * double{seconds};
    if (targetScore < displayScore) {
        displayScore = std::max(displayScore - step, targetScore);
    } else if (completedAutoStop && gap < kAutoStopGap) {
        displayScore = targetScore;
        isUpdating = false;
    } else {
        displayScore = std::min(displayScore + step, targetScore);
    }
    setString(std::to_string(getDisplayScore()));
}
