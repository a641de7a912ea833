/*
 * Checks the arithmetic of the rules: targets and prices by stage, retries, shuffles, the
 * measuring and making of boards, and the choice of difficulty. Boards are given as rows of text
 * in which a digit is a cat's colour and a dot an empty cell. The board tests let a Game build its
 * data and then call the rules on it directly. The difficulty tests need no Game, since the
 * controller's functions take their settings or a bare MVGameUser as arguments.
 */
#include <climits>

#include "support/Game.h"

namespace {

using Difficulty = MVGameDifficultyController;

// Stage 0 yields zeros, and a stage of INT_MAX must end at a target of INT_MAX without
// overflowing. In these rows the help score is twice the continue bonus. The replay cost fits 4
// for each started pair of stages: stage 9 is in the fifth pair and costs 20, stage 199 is in the
// hundredth and costs 400, where the price stops rising.
TEST(GameRules, ByStage) {
    struct Row {
        int stage, target, continueBonus, helpScore, replayCost;
    };
    MVGameData game;
    game.setIsGameOver(true);
    for (const Row row : {Row{0, 0, 0, 0, 0},
                          {1, 1000, 100, 200, 4},
                          {3, 6000, 300, 600, 8},
                          {8, 17000, 200, 400, 16},
                          {9, 20000, 300, 600, 20},
                          {12, 32000, 400, 800, 24},
                          {199, 780000, 400, 800, 400},
                          {INT_MAX, INT_MAX, 0, 0, 400}}) {
        game.setStage(row.stage);
        EXPECT_EQ(std::tuple(game.getTargetScore(), game.getPlayOnBonusScore(), game.getNextStageHelpScore(),
                             game.getMagicFishForRecord()),
                  std::tuple(row.target, row.continueBonus, row.helpScore, row.replayCost));
    }
    // The price begins at 20 and grows by 5 with each paid continue up to 100: 15 give 20 + 75 =
    // 95, 16 reach the cap, and 40 stay there.
    for (const auto& [paid, price] : {std::pair{0, 20}, {15, 95}, {16, 100}, {40, 100}}) {
        game.setPlayOnNum(paid);
        EXPECT_EQ(game.getPlayOnPrice(), price);
    }
}

TEST(GameRules, ARetryGoesBackAndAPaidContinueHelpsTheNextStage) {
    Game game({.stage = 3, .score = 3100});
    game.data().setScore(5200);
    // The score falls back to the 3100 that the stage began with, while the 5200 just reached is
    // kept apart as the raw score of the replay.
    game.data().backToBeginGameState(2);
    EXPECT_EQ(game.data().getScore(), 3100);
    EXPECT_EQ(game.data().getReplayOfRawScore(), 5200);

    // After the paid continues, the two stage changes together raise the begin score by 400, from
    // 3100 to 3500, and the new board is full.
    game.data().addPlayOnNum(2);
    game.data().goToNextStage(2);
    game.data().goToNextStage(2);
    EXPECT_EQ(game.data().getStageBeginScore(), 3500);
    EXPECT_EQ(game.data().remainStarNumber(), 100);

    // Both sums would exceed the range of int, the gold at the latest on the second call, so they
    // must stop at INT_MAX.
    game.data().addScore(INT_MAX);
    game.user().addGoldNumber(INT_MAX);
    game.user().addGoldNumber(INT_MAX);
    EXPECT_EQ(game.data().getScore(), INT_MAX);
    EXPECT_EQ(game.gold(), INT_MAX);
}

TEST(BoardRecord, ShufflePairsCatsUpAndKeepsThemAll) {
    // No two equal cats touch here, so no move is left. The shuffle brings the two 2s together and
    // leaves the gap where it was.
    Game game({.board = {"21.2"}});
    EXPECT_TRUE(game.data().checkGameOver());
    game.data().shuffleCatsForce();
    EXPECT_EQ(pictureOf(game.data()), BoardPicture{"22.1"});
    EXPECT_FALSE(game.data().checkGameOver());

    game.data().createCats();
    const std::vector<StarData*> before = game.data().cells();
    const int potential = game.data().analyzeBoardQuality().potentialScore;
    game.data().shuffleCatsForce();
    // Comparing pointers in any order shows that the shuffle moves the same cats about without
    // losing, doubling or recreating one. The loop after it checks that the lookup by position
    // agrees with the position that each cat holds itself.
    EXPECT_THAT(game.data().cells(), testing::UnorderedElementsAreArray(before));
    for (StarData* cat : before) EXPECT_EQ(game.data().starDataWithPos(cat->getPosX(), cat->getPosY()), cat);
    EXPECT_GT(game.data().analyzeBoardQuality().potentialScore, potential);
}

TEST(BoardGenerator, MeasuresGroups) {
    // The groups are seven 1s across two rows, four 5s, three 4s, two 2s and two 3s. The 3 in the
    // last row touches no other 3 and does not count as a group. Groups of 2 and 3 are small here,
    // the 4 is medium and the 7 is large. The potential score is 5 times the sum of the squared
    // sizes, 5 * 82 = 410.
    Game game({.board = {"1111.22", "1113344", "5555.34"}});
    const MVGameBoardQuality q = game.data().analyzeBoardQuality();
    EXPECT_EQ(std::tuple(q.groupCount, q.largestGroup, q.smallGroups, q.mediumGroups, q.largeGroups,
                         q.potentialScore),
              std::tuple(5, 7, 3, 1, 1, 5 * (49 + 16 + 9 + 4 + 4)));
    const MVGameBoardGenConfig easy = Difficulty::getBoardGenConfig(0, 3);
    EXPECT_FALSE(MVGameData::isBoardAcceptable(q, easy, 3));
    EXPECT_TRUE(MVGameData::isBoardAcceptable(q, easy, 6));
}

TEST(BoardGenerator, HigherTiersGiveRicherFullBoards) {
    Game game;
    int previous = 0;
    for (MVDdaTier tier = 0; tier <= 3; ++tier) {
        int potential = 0;
        // Boards are random, so a tier is judged by its sum over 100 boards and not by a single
        // one.
        for (int round = 0; round < 100; ++round) {
            game.data().createCatsWithDDA(tier, 10, 0);
            ASSERT_EQ(game.data().remainStarNumber(), 100);
            potential += game.data().analyzeBoardQuality().potentialScore;
        }
        // std::exchange hands out the sum of the tier before while storing this one. Tier 0 only
        // has to exceed 0.
        EXPECT_GT(potential, std::exchange(previous, potential));
    }
}

TEST(Difficulty, AssistsStackInOrder) {
    // Both assists change c in place, so the emotional one works on what the play-on one left. The
    // share is compared as a whole percentage because a value such as 0.42 has no exact
    // floating-point form.
    const auto values = [](int tier, int stage, int playOn, int strength) {
        MVGameBoardGenConfig c = Difficulty::getBoardGenConfig(tier, stage);
        Difficulty::applyPlayOnBoardAssist(c, playOn);
        Difficulty::applyEmotionalAssist(c, strength);
        return std::tuple(c.sameColourBias, c.minLargestGroup, std::lround(c.maxSmallGroupShare * 100),
                          c.maxAttempts);
    };
    EXPECT_EQ(values(2, 16, 0, 0), std::tuple(30, 6, 50, 8));
    EXPECT_EQ(values(2, 3, 1, 20), std::tuple(60, 7, 42, 15));
    // Tier 7 lies above the tiers 0 to 3 used elsewhere here, and must still give settings to
    // which the assists can be applied.
    EXPECT_EQ(values(7, 3, 3, 0), std::tuple(55, 7, 35, 16));
}

TEST(Difficulty, FollowsWinsAndLossesOneTierAtATime) {
    // One user goes through all the rows, so each row starts from the level and tier of the row
    // before and their order matters.
    MVGameUser user;
    user.setAssistLevel(0);
    user.setDdaTier(0);
    struct Round {
        bool won;
        int shortfall;
        bool usedPlayOn;
        int level, tier;
    };
    // Losses raise the level, and not by the shortfall alone: 500 adds 6 at first and 22 later. A
    // plain win takes 3 off, from 89 to 86, but not below 0, and a win with a paid continue
    // changes nothing.
    for (const Round round : {Round{true, 0, false, 0, 0},
                              {false, 500, false, 6, 0},
                              {false, 350, false, 20, 1},
                              {false, 1001, false, 45, 2},
                              {false, 500, false, 67, 2},
                              {false, 500, false, 89, 3},
                              {true, 0, true, 89, 3},
                              {true, 0, false, 86, 3}}) {
        Difficulty::updateGameDifficultyProfileOnRoundEnd(&user, round.won, 4, round.shortfall, 0, 0,
                                                          round.usedPlayOn);
        EXPECT_EQ(std::pair(user.getAssistLevel(), user.getDdaTier()), std::pair(round.level, round.tier));
    }
    // The tier depends on where it comes from: level 44 keeps both tier 2 and tier 1, and it takes
    // a lower level such as 34 to fall from 2 to 1. Even level 95 lifts tier 0 by a single step.
    for (const auto& [level, from, to] :
         {std::tuple{44, 2, 2}, {44, 1, 1}, {34, 2, 1}, {59, 3, 2}, {95, 0, 1}}) {
        EXPECT_EQ(Difficulty::getDdaTierWithAssistLevel(level, from), to);
    }
}

}  // namespace
