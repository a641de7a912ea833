// The board: its tiles, the deal-in, selection and removal.

#include "play/board/StarLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "foundation/util/MVRandomHelper.h"
#include "play/board/ExplodeParticle.h"
#include "play/board/FreeFallAction.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr float kDealRowTime = 0.1f;
constexpr float kComboStep = 0.12f;

void playEliminateEffect(int combo) { GameSound::sharedGameSound()->playEliminateEffect(combo); }
void playFallEffect() { playSound(EffectFall); }

void stopParticle(ParticleSystem* burst) {
    burst->stopEmitting();
    burst->removeFromParent();
}

// Matches by the cell object itself, not by colour or position, so a tile is found wherever it is
// on the screen.
auto showing(const StarData* cell) {
    return [cell](const StarSprite* tile) { return tile->getStarData() == cell; };
}

}  // namespace

// Tiles start one window height above their homes and wait there until showStars drops them. A
// cell for which no tile can be made is skipped.
bool StarLayer::initWithGameData(MVGameData* game) {
    if (!game) return false;
    gameData = game;
    settleRecord();

    for (StarData* cell : game->cells()) {
        StarSprite* tile = StarSprite::create(cell);
        if (!tile) continue;
        tile->setScale(tileScale(tile));
        starSprites.emplace_back(place(tile, homeOf(tile) + Vec2{0, windowSize().height}, kTileZ));
    }
    return true;
}

void StarLayer::starLayerLock() {
    // The flag changes before the delegate is told, so a delegate that asks sees the new state.
    isLock = true;
    if (delegate) delegate->starLayerDidLock();
}

void StarLayer::starLayerUnlock() {
    isLock = false;
    if (delegate) delegate->starLayerDidUnlock();
}

Vec2 StarLayer::positionWithPos(int column, int row) const {
    // Gives the centre of a cell: with tiles of 64, column 2 in row 0 lies at (160, 32).
    return Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} *
           MVGameData::getGameTileSize();
}

StarSprite* StarLayer::tileOf(const StarData* cell) const {
    const auto found = std::ranges::find_if(starSprites, showing(cell));
    return found == starSprites.end() ? nullptr : found->get();
}

Vec2 StarLayer::homeOf(const StarSprite* tile) const {
    return positionWithPos(tile->getStarData()->getPosX(), tile->getStarData()->getPosY());
}

float StarLayer::tileScale(const StarSprite* tile) {
    const float gap = art(2);
    // Leaves 2 art units between neighbours, whatever the picture's own width.
    return (MVGameData::getGameTileSize() - gap) / tile->width();
}

float StarLayer::showStars() {
    float landing = 0;
    for (int row = 0; row < kBoardSide; ++row) {
        const float start = kDealRowTime * static_cast<float>(row);
        for (int column = 0; column < kBoardSide; ++column) {
            StarSprite* tile = tileOf(gameData->starDataWithPos(column, row));
            if (!tile) continue;
            Action* fall = FreeFallAction::create(tile->position(), homeOf(tile));
            tile->run(sequence({delay(start + MVRandomHelper::randomFloat(kDealRowTime)), fall}));
            landing = start + fall->duration();
        }
        after(landing, playFallEffect);
    }
    return landing;
}

void StarLayer::touchAtPosition(Vec2 point) {
    if (isLock) return;
    // Truncation gives the left and the bottom edge a tile's worth of grace.
    const Vec2 tiles = point / MVGameData::getGameTileSize();
    StarData* cell = gameData->starDataWithPos(static_cast<int>(tiles.x), static_cast<int>(tiles.y));
    // A second tap on a chosen group is the confirmation that removes it.
    if (isSelected(cell)) return eliminateSelectedStars();

    unselectAllSelectedStars();
    if (!selectGroup(cell)) return;
    playSound(EffectSelectStar);
    if (!delegate) return;
    delegate->starLayerDidSelectStars(static_cast<int>(selectedStars.size()));
    // In one-tap mode the group goes at once, after the delegate has heard its size.
    if (appSetting().getisOneClicked()) eliminateSelectedStars();
}

bool StarLayer::isSelected(const StarData* cell) const {
    return std::ranges::any_of(selectedStars, showing(cell));
}

// True just for a tile that is newly added; checkNearSame relies on this to come to an end.
bool StarLayer::addSpriteToSelected(StarData* cell) {
    StarSprite* tile = tileOf(cell);
    if (!tile || isSelected(cell)) return false;
    selectedStars.emplace_back(tile);
    return true;
}

void StarLayer::checkNearSame(StarData* cell) {
    // All four neighbours join before any is followed, so a group bursts outwards from the finger.
    std::vector<StarData*> joined;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
        StarData* neighbour = gameData->starDataWithPos(cell->getPosX() + dx, cell->getPosY() + dy);
        if (cell->checkSame(neighbour) && addSpriteToSelected(neighbour)) joined.push_back(neighbour);
    }
    // Each tile can join once, so the recursion stops when no new neighbour of the same colour is
    // left.
    for (StarData* neighbour : joined) checkNearSame(neighbour);
}

// Expects an empty selection. A cat without a matching neighbour is dropped again before its tile
// is marked, so a group has at least two.
bool StarLayer::selectGroup(StarData* cell) {
    if (addSpriteToSelected(cell)) checkNearSame(cell);
    if (selectedStars.size() < 2) selectedStars.clear();
    for (StarSprite* tile : selectedStars) tile->selected();
    return !selectedStars.empty();
}

void StarLayer::unselectAllSelectedStars() {
    // The list is emptied before the tiles are told, so none of them still counts as selected
    // meanwhile.
    for (StarSprite* tile : std::exchange(selectedStars, {})) tile->unselected();
}

// Starts the bursts one after another, then takes the group off the board at once. The share and
// the actions must be prepared first, because takeSelectedStars empties the selection they are
// made from.
void StarLayer::eliminateSelectedStars() {
    starLayerLock();
    const int share = MVGameData::perscoreWithStarNumber(static_cast<int>(selectedStars.size()));
    float wait = 0;
    int combo = 0;
    for (StarSprite* tile : selectedStars) {
        // The record is made late: an action that owned its own tile would never let it go.
        const auto report = [this, tile, share] {
            auto* param = makePooled<StarEliminateParam>();
            param->setNumber(share);
            param->setStarSprite(tile);
            willEliminateStar(param);
        };
        burstAfter(
            wait, tile, [combo = ++combo] { playEliminateEffect(combo); }, report);
        wait += kComboStep;
    }
    // Three cats burst at 0, 0.12 and 0.24 s; wait is then 0.36, so the end is reported at 0.26 s,
    // just after the last burst. The record travels with the timer and keeps the last cat alive
    // until then.
    after(wait - 0.1f, [this, record = takeSelectedStars(false)] { didEliminateStarRows(*record); });
}

// Moves the selection into a record and clears it from the tile list and the game data. The tiles
// stay on the screen as children of the layer until their own actions remove them.
RefPtr<EliminateRowsAndNumber> StarLayer::takeSelectedStars(bool byProp) {
    auto record = makeOwned<EliminateRowsAndNumber>();
    record->setNumber(static_cast<int>(selectedStars.size()));
    record->setIsPropEliminated(byProp);

    std::vector<int> touchedColumns;
    // The exchanged list lives as long as the loop and holds the tiles while they are erased from
    // starSprites.
    for (StarSprite* tile : std::exchange(selectedStars, {})) {
        const StarData* cell = tile->getStarData();
        if (!std::ranges::count(touchedColumns, cell->getPosX())) touchedColumns.push_back(cell->getPosX());
        // Overwritten on every pass, so the last cat remains; an empty selection leaves it null.
        record->setStarSprite(tile);
        std::erase_if(starSprites, showing(cell));
        // The key is read here, after the column has been noted, and the cell then leaves the
        // data.
        gameData->removeStarForKey(cell->getKey());
    }
    record->setRows(std::move(touchedColumns));

    // The score is reported at once, before the bursts have been seen.
    if (delegate) delegate->starLayerGetScore(record->getNumber(), byProp);
    return record;
}

void StarLayer::willEliminateStar(StarEliminateParam* param) {
    if (delegate) delegate->starLayerWillEliminateStar(param);
}

void StarLayer::reportRemoval(const EliminateRowsAndNumber& record) {
    if (!delegate) return;
    delegate->starLayerDidEliminateStar(record.getNumber(), record.getStarSprite(),
                                        record.getIsPropEliminated());
}

// Clears the tiles without touching the game data or reporting a score. Of 20 cats, numbers 0, 8
// and 16 burst at 0, 0.02 and 0.04 s and the rest vanish immediately; with fewer than 8, each one
// bursts.
void StarLayer::eliminateAllStarSprites() {
    // On a crowded board only some cats burst; a hundred bursts would be a wall of colour.
    constexpr std::size_t kBurstEvery = 8;
    playEliminateEffect(1);
    selectedStars.clear();
    // Holding the old list here keeps the tiles alive through the loop.
    const Tiles tiles = std::exchange(starSprites, {});
    float wait = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i % kBurstEvery == 0 || tiles.size() < kBurstEvery) {
            burstAfter(wait, tiles[i]);
            wait += 0.02f;
        } else {
            tiles[i]->removeFromParent();
        }
    }
}

// Runs on the tile itself, so the burst can still read its place and colour. Removal has to be the
// last step, since it takes the tile off the board.
void StarLayer::burstAfter(float seconds, StarSprite* tile, std::function<void()> beforeBurst,
                           std::function<void()> afterBurst) {
    tile->run(sequence({delay(seconds), call(std::move(beforeBurst)),
                        call([this, tile] { showExplodeParticle(tile); }), call(std::move(afterBurst)),
                        removeSelf()}));
}

void StarLayer::showExplodeParticle(const StarSprite* tile) {
    ExplodeParticle* burst = ExplodeParticle::create();
    burst->setTexture(TextureCache::load(tile->getStarData()->getStarExplodeFileName()));
    addParticle(burst, tile, 3);
}

void StarLayer::addParticle(ParticleSystem* burst, const StarSprite* tile, float seconds) {
    // The burst belongs to the layer and not to the tile, which is removed right after it starts.
    // Its own timer ends it.
    place(burst, tile->position(), kBurstZ)->after(seconds, [burst] { stopParticle(burst); });
}
