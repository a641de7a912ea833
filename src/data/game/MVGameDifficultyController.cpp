/*
 * Turns round results into an assist level, that level into one of four tiers, and a tier into
 * targets for the board generator. At a round's end the streaks and the level go into the profile
 * first, and its tier is then refreshed from the level. A board's config starts from
 * getBoardGenConfig, and the assists adjust it in place. Nothing is kept here between calls: the
 * lasting state sits in MVGameUser.
 */
#include "data/game/MVGameDifficultyController.h"

#include <algorithm>

#include "data/profile/MVGameUser.h"
#include "foundation/util/Saturate.h"

using morvek::saturatingAdd;

namespace {

struct Tier {
    /// The assist level at which the tier is reached from below, and below which it is left again.
    int entry;
    int exit;
    float smallGroupShare;
    int attempts;
};

// From tier 1 up, each exit lies below its entry, so a level that wavers between them does not
// flip the tier: from 35 to 44, both tier 1 and tier 2 hold. The entries must rise with the index
// for the search from the top to work.
constexpr Tier kTiers[] = {{0, 0, 0.7f, 3}, {20, 15, 0.6f, 5}, {45, 35, 0.5f, 8}, {70, 60, 0.4f, 12}};
constexpr MVDdaTier kTopTier = 3;

void lowerSmallShare(MVGameBoardGenConfig& config, float by) {
    config.maxSmallGroupShare = std::max(config.maxSmallGroupShare - by, 0.35f);
}

// A win after a continue clears the losses but adds nothing to the win streak and leaves the level
// as it is. The result may be negative, as 2 - 3 = -1; the caller clamps it.
MVGameAssistLevel levelAfterWin(MVGameUser& user, int stage, bool usedPlayOn) {
    user.setConsecutiveFailCount(0);
    user.setStuckStage(saturatingAdd(stage, 1));
    user.setStuckStageFailCount(0);
    if (usedPlayOn) return user.getAssistLevel();
    user.setConsecutiveWinCount(saturatingAdd(user.getConsecutiveWinCount(), 1));
    return user.getAssistLevel() - 3;
}

// At level 30, the third loss in a row at one stage, missing by 300, gives 30 + 8 + 6 = 44, which
// the floor then lifts to 45.
MVGameAssistLevel levelAfterLoss(MVGameUser& user, int stage, int shortfall) {
    const int streak = saturatingAdd(user.getConsecutiveFailCount(), 1);
    const int lossesHere =
        user.getStuckStage() == stage ? saturatingAdd(user.getStuckStageFailCount(), 1) : 1;
    user.setConsecutiveFailCount(streak);
    user.setConsecutiveWinCount(0);
    user.setStuckStage(stage);
    user.setStuckStageFailCount(lossesHere);

    const int forMiss = shortfall > 1000 ? 10 : MVGameDifficultyController::isNearMissFail(shortfall) ? 8 : 6;
    const int forStreak = (streak >= 2 ? 6 : 0) + (streak >= 4 ? 10 : 0);
    const int floor = lossesHere >= 5 ? kTiers[3].entry : lossesHere >= 3 ? kTiers[2].entry : 0;
    return std::max(user.getAssistLevel() + forMiss + forStreak, floor);
}

}  // namespace

MVDdaTier MVGameDifficultyController::getDdaTierWithAssistLevel(MVGameAssistLevel level) {
    MVDdaTier tier = kTopTier;
    while (tier > 0 && level < kTiers[tier].entry) --tier;
    return tier;
}

// Tier 0 at level 80 gives 1, so reaching tier 3 takes three calls. The tier passed in is clamped
// first, since it indexes the table.
MVDdaTier MVGameDifficultyController::getDdaTierWithAssistLevel(MVGameAssistLevel level, MVDdaTier current) {
    const MVDdaTier tier = std::clamp(current, 0, kTopTier);
    if (tier < kTopTier && level >= kTiers[tier + 1].entry) return tier + 1;
    return tier > 0 && level < kTiers[tier].exit ? tier - 1 : tier;
}

MVGameBoardGenConfig MVGameDifficultyController::getBoardGenConfig(MVDdaTier tier, int stage) {
    tier = std::clamp(tier, 0, kTopTier);
    MVGameBoardGenConfig config{10 * tier + 15, tier + 5, tier + 2, kTiers[tier].smallGroupShare,
                                kTiers[tier].attempts};
    if (stage >= 16) {
        config.sameColourBias -= 5;
        // Tier 0 stays at 5, while tier 3 goes from 8 to 7.
        config.minLargestGroup = std::max(config.minLargestGroup, 6) - 1;
    }
    return config;
}

void MVGameDifficultyController::applyPlayOnBoardAssist(MVGameBoardGenConfig& config, int level) {
    if (level <= 0) return;
    config.sameColourBias = std::min(config.sameColourBias, 50) + (level == 1 ? 5 : 10);
    config.maxAttempts += level >= 3 ? 4 : level;
    if (level >= 2) lowerSmallShare(config, 0.05f);
    if (level >= 3) {
        lowerSmallShare(config, 0.05f);
        config.minLargestGroup = std::min(config.minLargestGroup + 1, 7);
    }
}

// Each target moves only if it falls short of the value here, so a second call changes nothing.
void MVGameDifficultyController::applyChallengeBoardAssist(MVGameBoardGenConfig& config) {
    config.sameColourBias = std::max(config.sameColourBias, 60);
    config.minLargestGroup = std::max(config.minLargestGroup, 9);
    config.minMediumLargeGroups = std::max(config.minMediumLargeGroups, 4);
    config.maxSmallGroupShare = std::min(config.maxSmallGroupShare, 0.45f);
    config.maxAttempts = std::max(config.maxAttempts, 30);
}

// Strength 20 adds 20 points of bias, up to 65, and 6 attempts, and takes 0.08 off the small
// share, which stops at 0.35.
void MVGameDifficultyController::applyEmotionalAssist(MVGameBoardGenConfig& config, int strength) {
    if (strength < 1) return;
    config.sameColourBias = std::min(config.sameColourBias + strength, 65);
    config.maxAttempts += strength / 3;
    lowerSmallShare(config, 0.004f * static_cast<float>(strength));
}

int MVGameDifficultyController::getEmotionalAssistStrength(int stuckStageFailCount) {
    constexpr int kStrengths[] = {0, 20, 30, 60};
    return kStrengths[std::clamp(stuckStageFailCount, 0, 3)];
}

void MVGameDifficultyController::updateGameDifficultyProfileOnRoundEnd(MVGameUser* user, bool won, int stage,
                                                                       int shortfall, int /*largestGroup*/,
                                                                       int /*catsLeft*/, bool usedPlayOn) {
    if (!user) return;
    const int level = won ? levelAfterWin(*user, stage, usedPlayOn) : levelAfterLoss(*user, stage, shortfall);
    // The level must be stored before the tier is refreshed, as refreshDdaTier reads it from the
    // profile.
    user->setAssistLevel(std::clamp(level, 0, kHighestAssistLevel));
    user->refreshDdaTier();
}
