// A game's board: looking at it, shuffling it, and laying new ones.

#include <array>

#include "data/game/MVGameData.h"

using namespace engine;
using morvek::MVRandomHelper;

namespace {

/// Colours by column and row; StarNone where there is no cat.
using Grid = std::array<std::array<StarValue, kBoardSide>, kBoardSide>;

/// Top row first. A dot is a random colour.
constexpr const char* kGuideBoard[kBoardSide] = {
    "..........",  //
    "..........",  //
    ".....3..5.",  //
    ".....3.412",  //
    ".....52112",  //
    ".233531113",  //
    ".311121113",  //
    ".31114....",  //
    ".31154....",  //
    ".313......",
};

// The added 1 keeps the result off zero, the value that marks an empty place in a zeroed Grid.
StarValue randomColor() { return static_cast<StarValue>(MVRandomHelper::randomInt(kStarColorCount) + 1); }

Grid gridOf(const std::vector<StarData*>& cats) {
    Grid grid{};
    for (const StarData* cat : cats) {
        if (cat->isPlayable()) grid[cat->getPosX()][cat->getPosY()] = cat->getStarValue();
    }
    return grid;
}

/// Wipes the group of `color` that reaches this place, and counts it.
int takeGroup(Grid& grid, int column, int row, StarValue color) {
    // The bounds are tested first, so the grid is never indexed outside its sides.
    if (std::min(column, row) < 0 || std::max(column, row) >= kBoardSide || grid[column][row] != color)
        return 0;
    // Wiping comes before the recursion, or two neighbours would call each other without end. For
    // the same reason the caller must not pass StarNone, which wiping would leave unchanged.
    grid[column][row] = StarNone;
    return 1 + takeGroup(grid, column - 1, row, color) + takeGroup(grid, column + 1, row, color) +
           takeGroup(grid, column, row - 1, color) + takeGroup(grid, column, row + 1, color);
}

// Ranks boards that failed the test, with the largest group weighing most. A largest group of 7
// with 4 small, 3 medium and 1 large groups gives 7000 - 40 + 300 + 200 = 7460.
int merit(const MVGameBoardQuality& quality) {
    return 1000 * quality.largestGroup - 10 * quality.smallGroups + 100 * quality.mediumGroups +
           200 * quality.largeGroups;
}

}  // namespace

// The list holds bare pointers, so it does not keep a cat alive once its last owner lets go.
std::vector<StarData*> MVGameData::cells() const {
    std::vector<StarData*> cats;
    cats.reserve(stars->size());
    for (const auto& entry : *stars) cats.push_back(static_cast<StarData*>(entry.value.get()));
    return cats;
}

// An empty board has no groups either, so it also counts as over.
bool MVGameData::checkGameOver() const { return analyzeBoardQuality().groupCount == 0; }

MVGameBoardQuality MVGameData::analyzeBoardQuality() const {
    MVGameBoardQuality quality;
    Grid grid = gridOf(cells());
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            const StarValue color = grid[column][row];
            // takeGroup() wipes the group from the local grid, so its other places read as
            // StarNone later and no group is counted twice. The stored cats are not touched.
            const int size = color == StarNone ? 0 : takeGroup(grid, column, row, color);
            if (size < 2) continue;
            ++quality.groupCount;
            // Groups of 2 or 3 are small, 4 to 6 medium, 7 and up large. One group of 3 and one of
            // 7 make a potentialScore of 45 + 245 = 290.
            ++(size <= 3 ? quality.smallGroups : size <= 6 ? quality.mediumGroups : quality.largeGroups);
            quality.largestGroup = std::max(quality.largestGroup, size);
            quality.potentialScore += scoreWithStarNumber(size);
        }
    }
    return quality;
}

void MVGameData::shuffleCatsForce() {
    const auto placeBeside = [this](const StarData* partner, StarData* stray) {
        // To the left, to the right or below; never above.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}}) {
            StarData* occupant = starDataWithPos(partner->getPosX() + dx, partner->getPosY() + dy);
            // A place is skipped when it is empty or holds a cat this shuffle has already moved
            // there. The first place that fits ends the search; if none does, the stray stays
            // where it is.
            if (occupant && !shuffleLocked.get(occupant->getKey()) && !stray->checkNearSame(occupant)) {
                return replacedOfShuffled(stray, occupant);
            }
        }
    };

    // The keys are copied because the swaps write to stars during the walk. They stay valid, as a
    // swap exchanges two cats and leaves the same places occupied.
    std::vector<std::string> places;
    for (const auto& entry : *stars) places.push_back(entry.key);
    shuffleLocked.clear();
    for (auto first = places.begin(); first != places.end(); ++first) {
        const auto* partner = stars->get<StarData>(*first);
        for (auto second = first + 1; partner && second != places.end(); ++second) {
            // Looked up afresh at each step, since an earlier swap may have put another cat in
            // this place.
            auto* stray = stars->get<StarData>(*second);
            if (partner->checkSame(stray) && !partner->checkNear(stray)) placeBeside(partner, stray);
        }
    }
    shuffleLocked.clear();
}

void MVGameData::replacedOfShuffled(StarData* moved, StarData* displaced) {
    // Storing the first cat under its new key drops the dictionary's reference to the other, so
    // both are held until the swap is complete.
    const RefPtr<StarData> held[] = {displaced, moved};
    const int column = moved->getPosX();
    const int row = moved->getPosY();
    moved->setPosX(displaced->getPosX());
    moved->setPosY(displaced->getPosY());
    displaced->setPosX(column);
    displaced->setPosY(row);
    // The positions are already exchanged, so getKey() gives the new places. Each cat overwrites
    // the other's entry and no key has to be removed.
    for (StarData* cat : held) stars->set(cat->getKey(), cat);
    shuffleLocked.set(moved->getKey(), moved);
}

void MVGameData::createCats() {
    layByColumns([](int, int) { return randomColor(); });
}

void MVGameData::createForGuide() {
    isGuideStage = true;
    layByColumns([](int column, int row) {
        // Row 0 is the bottom of the board but the text starts at the top, so the rows are
        // flipped. Column 1 of row 0 reads the last string and gets colour 3.
        const char mark = kGuideBoard[kBoardSide - 1 - row][column];
        return mark == '.' ? randomColor() : static_cast<StarValue>(mark - '0');
    });
}

void MVGameData::createCatsWithDDA(MVDdaTier tier, int forStage, int playOnLevel) {
    using Difficulty = MVGameDifficultyController;
    MVGameBoardGenConfig config = Difficulty::getBoardGenConfig(tier, forStage);
    Difficulty::applyPlayOnBoardAssist(config, playOnLevel);
    // goToNextStage() resets isChallengeGame and emotionalStrength before it calls this method,
    // while backToBeginGameState() leaves them, so a retry can still carry both assists.
    if (isChallengeGame) Difficulty::applyChallengeBoardAssist(config);
    Difficulty::applyEmotionalAssist(config, emotionalStrength);
    isGuideStage = false;

    Grid best{};
    // Starting at INT_MIN makes the first rejected board the best so far; on a tie the earlier
    // board stays.
    int bestMerit = INT_MIN;
    for (int attempt = 0; attempt < config.maxAttempts; ++attempt) {
        fillCatsWithWeightedRandom(config);
        const MVGameBoardQuality quality = analyzeBoardQuality();
        // The accepted board is already in stars, so nothing more has to be laid.
        if (isBoardAcceptable(quality, config, forStage)) return;
        if (merit(quality) <= bestMerit) continue;
        bestMerit = merit(quality);
        best = gridOf(cells());
    }
    // stars now holds the last attempt, which need not be the best, so the remembered colours are
    // laid again.
    layByColumns([&](int column, int row) { return best[column][row]; });
}

void MVGameData::fillCatsWithWeightedRandom(const MVGameBoardGenConfig& config) {
    clearBoard();
    Grid grid{};
    // Going up row by row and from left to right means that the left and lower neighbours already
    // have their colours.
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            StarValue neighbours[2];
            int count = 0;
            if (column > 0) neighbours[count++] = grid[column - 1][row];
            if (row > 0) neighbours[count++] = grid[column][row - 1];

            // The reference matters: a colour copied from a neighbour also lands in the grid,
            // where later places read it. With a sameColourBias of 30, about 30 places in 100 copy
            // a neighbour; the first place has none and stays random.
            StarValue& color = grid[column][row] = randomColor();
            if (count > 0 && MVRandomHelper::randomInt(100) < config.sameColourBias)
                color = neighbours[MVRandomHelper::randomInt(count)];
            addCat(color, column, row);
        }
    }
}

bool MVGameData::isBoardAcceptable(const MVGameBoardQuality& quality, const MVGameBoardGenConfig& config,
                                   int forStage) {
    int largest = config.minLargestGroup;
    int sizeable = config.minMediumLargeGroups;
    float smallShare = config.maxSmallGroupShare;
    if (forStage <= 5) {
        // Up to stage 5 the config can only be tightened: a minimum largest group of 5 becomes 7,
        // while 8 stays 8.
        largest = std::max(largest, 7);
        sizeable = std::max(sizeable, 3);
        smallShare = std::min(smallShare, 0.6f);
    } else if (forStage >= 16) {
        // From stage 16 the floor is applied before 1 is taken off, so a config of 8 becomes 7,
        // but one of 4 becomes 5. Stages 6 to 15 use the config as it is.
        largest = std::max(largest, 6) - 1;
        sizeable = std::max(sizeable, 3) - 1;
    }
    // The test for groups comes first and also keeps the division below from dividing by zero.
    return quality.groupCount > 0 && quality.largestGroup >= largest &&
           (forStage > 5 || quality.largeGroups > 0) &&
           quality.mediumGroups + quality.largeGroups >= sizeable &&
           static_cast<float>(quality.smallGroups) / static_cast<float>(quality.groupCount) <= smallShare;
}

void MVGameData::addCat(StarValue color, int column, int row) {
    const auto cat = makeOwned<StarData>(color, column, row);
    if (cat->isPlayable()) stars->set(cat->getKey(), cat);
}

// Cats are stored column by column, while the weighted fill stores them by rows.
// shuffleCatsForce() pairs cats in stored order, so the order can affect which ones it moves.
void MVGameData::layByColumns(const std::function<StarValue(int, int)>& colorAt) {
    clearBoard();
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) addCat(colorAt(column, row), column, row);
    }
}
