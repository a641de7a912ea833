// The part of the driver that plays.

#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "support/Game.h"

using namespace engine;

void Game::enterPlayScene() {
    Director::shared().replaceScene(GameLayer::scene());
    step(0);
}

void Game::play() {
    enterPlayScene();
    waitForBoard();
}

float Game::waitForBoard() {
    // The board can be missing while the scene is still on its way, so it is looked up afresh and
    // tested for null each time.
    return waitUntil([this] { return board() && !board()->getIsLock(); });
}

StarLayer* Game::board() const { return find<StarLayer>(); }

Vec2 Game::cellPosition(int column, int row) const {
    return board()->toWorld(board()->positionWithPos(column, row));
}

const StarData* Game::findMove() const {
    const MVGameData& game = data();
    for (const StarData* cat : game.cells()) {
        // Right and up are enough, as a pair is found from its left or lower cat: (2,0) and (3,0)
        // match when the loop is at (2,0).
        if (cat->checkSame(game.starDataWithPos(cat->getPosX() + 1, cat->getPosY())) ||
            cat->checkSame(game.starDataWithPos(cat->getPosX(), cat->getPosY() + 1))) {
            return cat;
        }
    }
    return nullptr;
}

void Game::removeGroup(int column, int row) {
    tapCell(column, row);
    if (!appSetting().getisOneClicked()) tapCell(column, row);
}

void Game::playOut() {
    // Noted before the first move, because a won attempt shows itself by a stage number that
    // differs from this one.
    const int stage = data().getStage();
    const auto hasEnded = [&] { return data().getIsGameOver() || data().getStage() != stage; };
    while (true) {
        // The end is tested first, so the board is not touched once the attempt is over.
        waitUntil([&] { return hasEnded() || !board()->getIsLock(); });
        if (hasEnded()) return;
        const StarData* cat = findMove();
        if (!cat) throw std::runtime_error("the board is open but has no move");
        removeGroup(cat->getPosX(), cat->getPosY());
        // A move that was taken locks the board at once. If it is still open, the taps did not
        // arrive, and the loop would go on picking the same cat.
        if (!board()->getIsLock()) throw std::runtime_error("something covers the board");
    }
}

void Game::leaveOneMove() {
    waitForBoard();
    board()->unselectAllSelectedStars();
    const std::vector<StarData*> cats = data().cells();
    StarData* highest = *std::ranges::max_element(cats, {}, &StarData::getPosY);
    // Taking the top two of a taller column moves no other cat.
    if (highest->getPosY() < 2) return;

    // A chequerboard: neighbours differ by one in column plus row, so no two match. (0,0) turns
    // yellow, (1,0) and (0,1) blue.
    for (StarData* cat : cats)
        cat->setStarValue((cat->getPosX() + cat->getPosY()) % 2 ? StarBlue : StarYellow);
    // The top two cats of the highest column become the only reds. With the highest at row 4,
    // those are rows 4 and 3.
    highest->setStarValue(StarRed);
    data().starDataWithPos(highest->getPosX(), highest->getPosY() - 1)->setStarValue(StarRed);
    // The colours were changed in the data alone, so each sprite has to set its texture again.
    for (StarSprite* tile : all<StarSprite>()) tile->setDefaultSpriteTexture();
}

void Game::winStage() {
    leaveOneMove();
    // Must precede the last move, which ends the attempt. With a target of 1000, a score of 300 is
    // raised to 1000 and one of 1200 stays.
    data().setScore(std::max(data().getScore(), data().getTargetScore()));
    playOut();
    waitUntil([this] { return find<GameSuccessLayer>() && !find<GameSuccessLayer>()->getIsShowing(); });
}

void Game::nextStage() {
    tap("GameSuccessLayer/nextBtn.png");
    waitForBoard();
}

void Game::loseStage() {
    leaveOneMove();
    playOut();
    // If the stage was cleared instead, this throws at once rather than wait for a panel of a lost
    // game.
    if (!data().getIsGameOver()) throw std::runtime_error("the score is too high to lose");
    waitUntil([this] { return find<AlertLayer>() && !find<AlertLayer>()->getIsShowing(); });
}
