// The rules of a game, its progress, and its saved form. The board is in MVGameDataBoard.cpp.

#include "data/game/MVGameData.h"

#include "data/SavedFields.h"
#include "foundation/resolution/Art.h"
#include "foundation/util/Saturate.h"

using namespace engine;
using namespace morvek;

MVGameData::MVGameData() { createCats(); }

// Members not listed here start from their defaults, so the copy has a stageBeginScore of 0 and no
// continues. The dictionary is its own, but the cats in it are shared: moving one changes its
// position for both games.
MVGameData::MVGameData(const MVGameData& source)
    : MVCoding(source),
      isGameOver(true),
      score(source.score),
      stage(source.stage),
      stars(makeOwned<Dictionary>(*source.stars)),
      replayDdaTier(source.replayDdaTier) {}

int MVGameData::getTargetScore(int stage) {
    constexpr int kEarlyTargets[] = {0, 1000, 3000, 6000, 8000, 10000, 13000, 15000, 17000};
    // The table is indexed by stage, and a negative stage reads entry 0. From stage 9 the formula
    // takes over: 4000 * 9 - 16000 = 20000, after 17000 for stage 8. The long long factor keeps
    // the product from overflowing before it is saturated.
    return stage < std::ssize(kEarlyTargets) ? kEarlyTargets[std::max(stage, 0)]
                                             : saturate<int>(4000LL * stage - 16000);
}

float MVGameData::getGameTileSize() { return art(76.4f); }

// Runs from 20 for the first continue to 100 from the seventeenth on.
int MVGameData::getPlayOnPrice() const { return 20 + 5 * std::clamp(playOnNum, 0, 16); }

// Takes a share of the gap between this stage's target and the one before, rounded to a multiple
// of 50. At stage 9 the gap is 20000 - 17000 = 3000, so a share of 0.2 gives 600.
int MVGameData::shareOfStageStep(float share) const {
    constexpr int kRounding = 50;
    const int step = stage < 1 ? 0 : getTargetScore(stage) - getTargetScore(stage - 1);
    return static_cast<int>(std::lround(static_cast<float>(step) * share / kRounding)) * kRounding;
}

int MVGameData::getMagicFishForRecord() const {
    // Costs 4 for each begun pair of stages: stages 1 and 2 cost 4, stage 3 costs 8, and 200 or
    // more costs 400.
    return isGameOver ? 4 * ((std::clamp<int>(stage, 0, 200) + 1) / 2) : 0;
}

void MVGameData::goToNextStage(MVDdaTier tier) {
    isChallengeGame = isGameOver = isStageCleared = false;
    didShowGiftBox = didShowMysteryBox = didUseGoldPlayOn = didUseVideoPlayOn = false;
    emotionalStrength = 0;

    // The stage rises first because the help is a share of the new stage's step: entering stage 2
    // after a continue adds 0.2 * 2000 = 400. The begin score is noted afterwards, so a retry
    // keeps that help.
    stage = saturatingAdd(stage, 1);
    if (std::exchange(playOnNum, 0) > 0) addScore(getNextStageHelpScore());
    playOnStageBeginScore();
    createCatsWithDDA(tier, stage, 0);
}

void MVGameData::backToBeginGameState(MVDdaTier tier) {
    isGameOver = isStageCleared = false;
    replayOfRawScore = std::max<int>(replayOfRawScore, score);
    score = stageBeginScore;
    // playOnNum is read but not raised here. The added 1 makes even a retry without a paid
    // continue count as level 1, since 0 means a new stage.
    createCatsWithDDA(tier, stage, saturatingAdd(playOnNum, 1));
}

void MVGameData::addScore(int points) { score = std::max(0, saturatingAdd(score, points)); }

void MVGameData::addPlayOnNum(int count) { playOnNum = std::max(0, saturatingAdd(playOnNum, count)); }

bool MVGameData::isEqualToGameData(const MVGameData* other) const {
    return other && isGameOver == other->isGameOver && stage == other->stage && score == other->score &&
           stageBeginScore == other->stageBeginScore;
}

// didUseGoldPlayOn, isGuideStage, isChallengeGame and emotionalStrength are not in the list, so
// they do not survive a save and load.
void MVGameData::codeFields(auto code) {
    code("IsGameOver", isGameOver);
    code("score", score);
    code("stageBeginScore", stageBeginScore);
    code("stage", stage);
    code("isStageCleared", isStageCleared);
    code("ReplayOfRawScore", replayOfRawScore);
    code("ReplayDdaTier", replayDdaTier);
    code("DidShowGiftBox", didShowGiftBox);
    code("DidShowMysteryBox", didShowMysteryBox);
    code("PlayOnNum", playOnNum);
    code("DidUseVideoPlayOn", didUseVideoPlayOn);
}

void MVGameData::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldWriter{*coder});
    coder->encodeDictionaryForKey(stars, "Stars");
}

void MVGameData::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldReader{*coder});
    const Dictionary* saved = coder->decodeDictionaryForKey("Stars");
    // Without a saved board, the one already in place stays.
    if (!saved) return;

    clearBoard();
    for (const auto& entry : *saved) {
        // Each cat is built anew and filed under a key made from its own position; the saved
        // entry's key is not used.
        if (const auto* cat = MVCoder::restore<StarData>(entry.value))
            addCat(cat->getStarValue(), cat->getPosX(), cat->getPosY());
    }
}
