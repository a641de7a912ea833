// Plays generated boards by taps and holds every move against a second statement of the rules.

#include "play/board/StarLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "support/Game.h"

#include <random>
#include <set>

namespace {

using Cell = std::pair<int, int>;

/// Columns from the left, each its colours from the floor up; so falling and closing are mere erasing.
struct Rules {
    // Between moves no column is empty and no entry is 0. The value 0 stands for "no cat" and is
    // stored just for a moment inside remove.
    std::vector<std::vector<int>> columns;

    int at(Cell cell) const {
        const auto [x, y] = cell;
        return x >= 0 && x < std::ssize(columns) && y >= 0 && y < std::ssize(columns[x]) ? columns[x][y] : 0;
    }
    // A flood fill in which the group doubles as the list of visited cells: a failed insert ends
    // that branch. The start must hold a cat, because cells outside the board read as 0 and a
    // search for colour 0 would run on through them without end.
    void gather(Cell cell, int colour, std::set<Cell>& group) const {
        if (at(cell) != colour || !group.insert(cell).second) return;
        const auto [x, y] = cell;
        for (const Cell& next : {Cell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
            gather(next, colour, group);
    }
    std::set<Cell> groupAt(Cell cell) const {
        std::set<Cell> group;
        gather(cell, at(cell), group);
        return group;
    }
    // The order is fixed, column by column from the floor up, so a random number picks the same
    // cat again whenever a seed is replayed.
    std::vector<Cell> cats() const {
        std::vector<Cell> found;
        for (int x = 0; x < std::ssize(columns); ++x) {
            for (int y = 0; y < std::ssize(columns[x]); ++y) found.emplace_back(x, y);
        }
        return found;
    }
    bool hasMove() const {
        return std::ranges::any_of(cats(), [this](Cell cell) { return groupAt(cell).size() > 1; });
    }
    /// Returns the points; a lone cat stays.
    int remove(Cell cell) {
        const std::set<Cell> group = groupAt(cell);
        if (group.size() < 2) return 0;
        // Cells are marked before anything is erased, since erasing would shift the positions that
        // the group still refers to. Dropping the zeros then makes cats fall, and dropping empty
        // columns closes the gaps to the left.
        for (const auto& [x, y] : group) columns[x][y] = 0;
        for (auto& column : columns) std::erase(column, 0);
        std::erase(columns, std::vector<int>{});
        // Two cats earn 20 points and five earn 125.
        return static_cast<int>(5 * group.size() * group.size());
    }
    // An empty board earns 2000, nine leftovers earn 380, and from ten on the bonus is 0.
    int bonus() const { return std::max(0, 2000 - 20 * static_cast<int>(cats().size() * cats().size())); }
};

// Reading stops at the first empty cell of a column and at the first column with an empty floor,
// so the record must already be settled.
Rules rulesFor(const MVGameData& game) {
    Rules rules;
    for (int x = 0; game.starDataWithPos(x, 0); ++x) {
        auto& column = rules.columns.emplace_back();
        for (int y = 0; game.starDataWithPos(x, y); ++y)
            column.push_back(game.starDataWithPos(x, y)->getStarValue());
    }
    return rules;
}

// The ASSERTs leave only this function, so the caller has to look at HasFailure to stop. The
// positions are compared in the world, which makes sense only while no cat is moving.
void expectBoard(Game& game, const Rules& rules) {
    ASSERT_EQ(rulesFor(game.data()).columns, rules.columns);
    ASSERT_EQ(game.data().remainStarNumber(), std::ssize(rules.cats()));
    ASSERT_EQ(game.all<StarSprite>().size(), rules.cats().size());
    for (const StarSprite* tile : game.all<StarSprite>()) {
        const StarData* cat = tile->getStarData();
        ASSERT_LT((tile->worldPosition() - game.cellPosition(cat->getPosX(), cat->getPosY())).length(), 0.5f)
            << cat->getKey();
    }
}

/// Taps cats at random, lone ones too, until no move is left. Returns the score with the end bonus.
int playAttempt(Game& game, std::mt19937& random) {
    // The game's board is read once, at the deal. From then on the model advances by its own
    // rules, so a wrong move in the game shows up as a difference.
    Rules rules = rulesFor(game.data());
    EXPECT_EQ(rules.cats().size(), 100u);
    int score = game.data().getScore();
    game.wait(0.2f);  // The last cats of the deal land a moment after the board opens.
    while (rules.hasMove() && !testing::Test::HasFailure()) {
        game.waitForBoard();
        expectBoard(game, rules);
        const std::vector<Cell> cats = rules.cats();
        // May hit a lone cat, in which case the model returns 0 points and the game's score must
        // stay as it was.
        const Cell cell = cats[random() % cats.size()];
        game.removeGroup(cell.first, cell.second);
        score += rules.remove(cell);
        EXPECT_EQ(game.data().getScore(), score);
    }
    return score + rules.bonus();
}

// The parameter is a seed that feeds the deal, the choice of taps and the tap mode.
class WholeStages : public testing::TestWithParam<unsigned> {};

TEST_P(WholeStages, FollowTheRulesUntilATargetIsMissed) {
    Game game({.on = {.seed = GetParam()}});
    // Even seeds remove with one tap and odd seeds with two, so seeds 1 to 4 cover each mode
    // twice.
    appSetting().setIsOneClicked(GetParam() % 2 == 0);
    std::mt19937 random(GetParam());
    game.play();

    int stage = 1;
    // The targets are totals, because the score carries over from stage to stage: 3000 must be
    // reached by stages 1 and 2 together.
    for (const int target : {1000, 3000, 6000, 8000}) {
        const int score = playAttempt(game, random);
        game.waitUntil([&] { return game.find<AlertLayer>() || game.find<GameSuccessLayer>(); });
        ASSERT_EQ(game.data().getScore(), score);
        ASSERT_EQ(game.user().getHighScore(), score);
        // Reaching the target exactly counts as a win.
        ASSERT_EQ(game.find<GameSuccessLayer>() != nullptr, score >= target);
        if (score < target) break;

        game.wait(4);
        EXPECT_THAT(game.texts(), testing::Contains(std::to_string(score)).Times(testing::Ge(2)));
        game.nextStage();
        // The count rises only after a cleared stage, so on a miss it still names the stage that
        // was lost. A miss in stage 3 leaves high level 3 and two games played.
        ASSERT_EQ(game.data().getStage(), ++stage);
    }
    // A seed that failed in stage 1 would test no carry-over, so it is not accepted.
    EXPECT_GT(stage, 1);
    EXPECT_EQ(game.user().getHighLevel(), stage);
    EXPECT_EQ(appInfo().getPlayGameNum(), stage - 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeStages, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
