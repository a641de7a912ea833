/*
 * Gathers the size of the tapped groups during an attempt, then turns the shortfall into a title
 * and one tip. finish must run before either text is asked for, since both stay empty while the
 * shortfall is 0.
 */
#include "play/AttemptMetrics.h"

#include <algorithm>

#include "data/game/MVGameDifficultyController.h"

namespace {

constexpr int kSmallGroup = 3;
constexpr int kLargeGroup = 8;
constexpr int kManyCatsLeft = 12;

}  // namespace

void AttemptMetrics::addGroup(int cats) {
    maxGroupSize = std::max(maxGroupSize, cats);
    // Groups of 4 to 7 cats count as neither small nor large.
    if (cats <= kSmallGroup) ++smallGroupCount;
    if (cats >= kLargeGroup) ++largeGroupCount;
}

void AttemptMetrics::finish(int score, int target) {
    shortfallScore = score < target ? target - score : 0;
    isNearMissFail = MVGameDifficultyController::isNearMissFail(shortfallScore);
}

std::string AttemptMetrics::failTitle() const {
    return shortfallScore > 0 ? "还差 " + std::to_string(shortfallScore) + " 分" : "";
}

std::string AttemptMetrics::failTip(int catsLeft) const {
    // The first matching case wins, so a near miss hides the other advice. With 2 large groups,
    // the small-group tip needs at least 5 small ones.
    if (shortfallScore <= 0) return {};
    if (isNearMissFail) return "就差一点，优先攒更大的连块。";
    if (maxGroupSize < kLargeGroup)
        return "本局最大连块只有 " + std::to_string(maxGroupSize) + "，尽量先合成大团再消除。";
    if (catsLeft >= kManyCatsLeft)
        return "残局还剩 " + std::to_string(catsLeft) + " 只猫，后半局可以再清得更干净。";
    if (smallGroupCount > largeGroupCount + 2) return "小消除偏多，会损失大团高分机会。";
    return "再试一次，调整一下消除顺序会更容易过关。";
}
