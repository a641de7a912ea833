/*
 * Checks what a profile keeps over time: the list of best games, the daily limits on videos and
 * the alternation of store periods. The time tests move the clock of the Game by hand, so the
 * order of their steps is part of what they check. The filing tests go through the helper that
 * gives the user a new current game and files it at once.
 */
#include "engine/core/Text.h"
#include "foundation/json/MVJSON.h"
#include "support/Game.h"

using namespace morvek;
using testing::ElementsAre;

namespace {

constexpr double kHour = 3600;

// A new game is made for each call because filing works on the user's current game. The pointer
// returned is that current game, whether or not it made the list.
MVGameData* file(MVGameUser& user, int score, int stage = 1) {
    user.setCurrentGame(MVGameData::create());
    user.getCurrentGame()->setScore(score);
    user.getCurrentGame()->setStage(stage);
    user.saveHistoryRecordData();
    return user.getCurrentGame();
}

std::vector<int> scores(const MVGameUser& user) {
    std::vector<int> found;
    for (const MVGameData* game : user.records()) found.push_back(game->getScore());
    return found;
}

TEST(Filing, KeepTheBestFiveAndTheOlderOfEquals) {
    Game game;
    for (const int score : {300, 0, 500, 100, 400, 200}) file(game.user(), score);
    // A second 100 is too late for the full list. Its stage 2 tells it from the older 100 of stage
    // 1, which stays last.
    EXPECT_TRUE(file(game.user(), 100, 2)->getIsGameOver());
    EXPECT_EQ(game.user().records().back()->getStage(), 1);
    file(game.user(), 250);
    // Filing the same game twice must not list 250 twice.
    game.user().saveHistoryRecordData();
    EXPECT_THAT(scores(game.user()), ElementsAre(500, 400, 300, 250, 200));
}

TEST(Filing, AFiledGameIsNotFiledAgainAfterARestart) {
    Game game;
    for (const int score : {100, 200, 300, 400, 500}) file(game.user(), score);
    // A replay of the best record, lost with a lower score and closed at the continue alert.
    game.data().backToBeginGameState(2);
    game.data().setScore(450);
    game.data().setIsGameOver(true);
    DataSource::saveDataSource();

    // Reads the save as a new start would. If the finished replay were filed as a new game, its
    // 450 would appear in the list and push out the 100.
    const DataSource restarted;
    restarted.getGameUser()->saveHistoryRecordData();
    EXPECT_THAT(scores(*restarted.getGameUser()), ElementsAre(500, 400, 300, 200, 100));
}

TEST(VideoLimits, CoolDownCountAndMidnight) {
    Game game;
    MVGameUser& user = game.user();
    EXPECT_TRUE(user.startNewDayIfDue());
    user.setNextVideoAdsCoolTimesOfShop();
    // The cool-down lasts 600 seconds: 599 are too few and the next one ends it.
    game.clock.seconds += 599;
    EXPECT_FALSE(user.checkCanWatchingAdsOfShop());
    game.clock.seconds += 1;
    EXPECT_TRUE(user.checkCanWatchingAdsOfShop());

    user.addRouletteVideoAdsPlayCount(9);
    // 600 seconds have passed already, so this stops one second short of 12 hours after the start,
    // which is where the day changes. The nine roulette videos block the daily bonus until then.
    game.clock.seconds += 12 * kHour - 601;
    EXPECT_FALSE(user.startNewDayIfDue());
    EXPECT_FALSE(user.checkCanWatchingAdsOfDailyBonus());
    game.clock.seconds += 1;
    EXPECT_TRUE(user.startNewDayIfDue());
    EXPECT_TRUE(user.checkCanWatchingAdsOfDailyBonus());
}

TEST(VideoLimits, AConfiguredStoreMaximumBelowEightIsTheLimit) {
    Game game;
    // Values of 0 or less and values above 8 fall back to 8.
    for (const auto& [configured, limit] : {std::pair{"3", 3}, {"1", 1}, {"0", 8}, {"-2", 8}, {"12", 8}}) {
        const auto* data = dynamic_cast<engine::Dictionary*>(MVJSON::create()->objectWithString(
            engine::format(R"({"configs": {"ShopVideoAdPlayMaxNumber": %s}})", configured).c_str()));
        MVSocialOnlineConfig::sharedInstance()->updateConfig(MVSocialOnlineConfig::create(data));
        // A new day clears the count, so each row starts with no videos watched.
        game.clock.seconds += 24 * kHour;
        game.user().startNewDayIfDue();
        int watched = 0;
        // The bound of 20 ends the loop even if no limit applies.
        for (; watched < 20 && game.user().checkCanWatchingAdsOfShop(); ++watched)
            game.user().addShopVideoAdsCount(1);
        EXPECT_EQ(watched, limit) << configured;
    }
}

TEST(StorePeriods, AlternateAndStartOverAfterALongAbsence) {
    Game game;
    std::string periods;
    // A period lasts 24 hours, so 23 hours keep S, and 2 more bring N. Another 24 bring S again.
    // After 54 hours the sequence starts over with S instead of moving on to N. The last step sets
    // the clock back by 60 hours, which also starts over.
    for (const int hours : {0, 23, 2, 24, 54, 25, -60}) {
        game.clock.seconds += hours * kHour;
        if (game.user().canChangeStateShowSpecialScale()) game.user().setSpecialScaleTimes();
        periods += game.user().getIsNormalStrore() ? 'N' : 'S';
    }
    EXPECT_EQ(periods, "SSNSSNS");
}

}  // namespace
