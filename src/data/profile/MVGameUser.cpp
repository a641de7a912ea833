// The profile's possessions, records and saved form. What follows the clock is in MVGameUserClocks.cpp.

#include "data/profile/MVGameUser.h"

#include "data/SavedFields.h"
#include "foundation/util/Saturate.h"

using namespace engine;
using namespace morvek;

namespace {

// 5 and -8 give 0 rather than -3, and a sum beyond the int range stops at its limit.
int sumFromZero(int count, int change) { return std::max(0, saturatingAdd(count, change)); }

}  // namespace

MVGameUser::MVGameUser() {
    // Every prop in kAllProps starts with a holding, so that getPropWithID finds one in a new
    // profile.
    for (const PropID id : kAllProps) propDic->set(PropData::getKeyWithID(id), PropData::create(id));
}

void MVGameUser::addGoldNumber(int gold) { goldNumber = sumFromZero(goldNumber, gold); }

void MVGameUser::addOpenGiftBoxCount(int count) { openGiftBoxCount = sumFromZero(openGiftBoxCount, count); }

void MVGameUser::addVideoCountOfGiftBox(int count) {
    videoCountOfGiftBox = sumFromZero(videoCountOfGiftBox, count);
}

int MVGameUser::getPropCountNumber(PropID id) const {
    const PropData* prop = getPropWithID(id);
    return prop ? prop->getPropCount() : 0;
}

void MVGameUser::addPropCountNumber(PropID id, int count) {
    if (PropData* prop = getPropWithID(id)) prop->addPropCount(count);
}

std::vector<MVGameData*> MVGameUser::records() const {
    std::vector<MVGameData*> games;
    // Items that are null or no game are left out. The pointers are borrowed from the array, not
    // owned by the result.
    for (Ref* item : *historyRecordArray) {
        if (auto* game = dynamic_cast<MVGameData*>(item)) games.push_back(game);
    }
    return games;
}

void MVGameUser::updataHistoryRecordData(const Array* games) {
    if (games) historyRecordArray = makeOwned<Array>(*games);
}

void MVGameUser::refillMysteryBoxIfDue(int level) {
    // After a refill the flag stays down until it is raised again, so repeated calls at stage 6
    // refill the box once.
    if (level == 1 || level % kStagesPerMysteryBox != 1 || !needCheckMysteryBox) return;
    needCheckMysteryBox = false;
    didGainMysteryBox = false;
}

// Rounds the level up to a multiple of 5: 1 and 5 give 5, while 6 gives (6 + 4) / 5 * 5 = 10.
int MVGameUser::getMysteryBoxGoal() const {
    return saturatingAdd(levelForMysteryBox, kStagesPerMysteryBox - 1) / kStagesPerMysteryBox *
           kStagesPerMysteryBox;
}

void MVGameUser::saveHistoryRecordData() {
    if (!currentGame) return;

    // A restart loads a filed game twice, as the current one and as its record. Filing changes the
    // game, so its twin is looked for both before and after.
    std::vector<MVGameData*> games = records();
    // Returns whether the current game is in the list, after swapping it in for an equal record if
    // needed.
    const auto takeTwinsPlace = [&] {
        if (std::find(games.begin(), games.end(), currentGame) != games.end()) return true;
        const auto twin = std::find_if(games.begin(), games.end(),
                                       [this](auto* game) { return game->isEqualToGameData(currentGame); });
        if (twin != games.end()) *twin = currentGame;
        return twin != games.end();
    };
    // The result is not needed here: once the twin is replaced, the second call finds the current
    // game itself.
    takeTwinsPlace();
    currentGame->reloadScoreNumber();
    // `games` is a local list, so leaving here keeps the array of records as it was.
    if (currentGame->getScore() <= 0) return;
    currentGame->setIsGameOver(true);
    currentGame->setReplayDdaTier(ddaTier);

    if (!takeTwinsPlace()) {
        games.push_back(currentGame);
        std::stable_sort(games.begin(), games.end(),
                         [](auto* a, auto* b) { return a->getScore() > b->getScore(); });
        // With five records of 300 or more, a new game of 300 sorts sixth, behind its equals, and
        // is itself the one dropped.
        if (games.size() > kMaxRecords) games.pop_back();
    }
    Array* filed = Array::create();
    for (MVGameData* game : games) filed->add(game);
    historyRecordArray = filed;
}

void MVGameUser::setUnableExceptCurGame() {
    for (MVGameData* game : records()) {
        if (currentGame && game != currentGame) game->setIsGameOver(true);
    }
}

void MVGameUser::checkRefreshHighLevelData() {
    // A level already known stands. Otherwise it becomes the highest stage among the records, or
    // stays 0 without any.
    if (highLevel > 0) return;
    for (const MVGameData* game : records()) highLevel = std::max<int>(highLevel, game->getStage());
}

bool MVGameUser::checkIsExistGameData() const {
    return historyRecordArray->empty() || !currentGame || currentGame->getScore() <= 0 ||
           historyRecordArray->contains(currentGame);
}

void MVGameUser::resetGameDifficultyProfileForNewGame() {
    assistLevel = kStartingAssistLevel;
    // Set directly, because refreshDdaTier moves one tier at most and could not get from 0 to 2 at
    // once.
    ddaTier = kStartingDdaTier;
    consecutiveFailCount = consecutiveWinCount = stuckStageFailCount = 0;
    stuckStage = 1;
}

void MVGameUser::refreshDdaTier() {
    ddaTier = MVGameDifficultyController::getDdaTierWithAssistLevel(assistLevel, ddaTier);
}

// Where a missing flag reads as true, the save is older than the flag and its player past that point.
void MVGameUser::codeFields(auto code) {
    // These keys are the save format, odd spellings included: a renamed key no longer finds its
    // value in existing saves.
    code("HighScore", highScore);
    code("HighLevel", highLevel);
    code("OldUser", oldUser, true);
    code("MagicStarNumber", magicStarNumber);
    code("GoldNumber", goldNumber);
    // The save holds this score as a whole number. Only a reader copies it back, so saving does
    // not cut the fraction off the score in memory.
    int wholeLeaderboardScore = saturate<int>(leaderboardHighScore);
    code("LeaderboardHighScore", wholeLeaderboardScore);
    if constexpr (std::is_same_v<decltype(code), FieldReader>) leaderboardHighScore = wholeLeaderboardScore;
    code("ReloadDataForiPhone", reloadDataForiPhone);
    code("IsNormalStrore", isNormalStrore);
    code("SpecialSaleTimes", specialSaleTimes);
    code("VideoAdCoolTimeOfDay", videoAdCoolTimeOfDay);
    code("RouletteVideoAdsCoolTimes", rouletteVideoAdsCoolTimes);
    code("RouletteVideoAdsPlayCount", rouletteVideoAdsPlayCount);
    code("DidGuideRoulette", didGuideRoulett, true);
    code("ShopVideoAdsCount", shopVideoAdsCount);
    code("ShopVideoAdsCoolTimes", shopVideoAdsCoolTimes);
    code("DidGuideHistoryRecord", didGuideHistoryRecord);
    code("DidPlayOnGame", didPlayOnGame);
    code("DidRewardsGoldOfNewUser", didRewardsGoldOfNewUser);
    code("OpenGiftBoxCount", openGiftBoxCount);
    code("VideoCountOfGiftBox", videoCountOfGiftBox);
    code("DidGideGiftBox", didGideGiftBox, true);
    code("LevelForMysteryBox", levelForMysteryBox);
    code("DidGainMysteryBox", didGainMysteryBox);
    code("NeedCheckMysteryBox", needCheckMysteryBox);
    code("DidGuideMysteryBox", didGuideMysteryBox);
    code("DidPrivacyPolicyAccept", didPrivacyPolicyAccept);
    code("AssistLevel", assistLevel);
    code("DdaTier", ddaTier);
    code("ConsecutiveFailCount", consecutiveFailCount);
    code("ConsecutiveWinCount", consecutiveWinCount);
    code("StuckStage", stuckStage);
    code("StuckStageFailCount", stuckStageFailCount);
    code("CurLevel", curLevel);
}

void MVGameUser::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldWriter{*coder});
    coder->encodeObjectForKey(currentGame, "currentGame");
    coder->encodeArrayForKey(historyRecordArray, "HistoryRecordArray");
    coder->encodeDictionaryForKey(propDic, "PropDic");
}

void MVGameUser::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    codeFields(FieldReader{*coder});
    goldNumber = std::max<int>(goldNumber, 0);
    highLevel = std::max<int>(highLevel, 0);
    assistLevel = std::clamp(assistLevel, 0, kHighestAssistLevel);
    // Runs after the level is clamped, and moves one tier at most: a saved level of 80 with tier 1
    // loads as tier 2.
    refreshDdaTier();
    // Overrides the value just read, so a profile that has just been loaded has this flag down.
    reloadDataForiPhone = false;

    // The game saved as current goes first, since a record that is not over replaces it below.
    if (auto* game = MVCoder::restore<MVGameData>(coder->decodeObjectForKey("currentGame")))
        currentGame = game;
    if (const Array* saved = coder->decodeArrayForKey("HistoryRecordArray")) {
        historyRecordArray = Array::create();
        for (Ref* item : *saved) addLoadedRecord(MVCoder::restore<MVGameData>(item));
    }
    if (const Dictionary* saved = coder->decodeDictionaryForKey("PropDic")) {
        propDic = Dictionary::create();
        for (const auto& entry : *saved) {
            // Holdings are filed under their own key, not the saved one. One that cannot be
            // restored is left out, and getPropWithID then gives null for it.
            if (auto* prop = MVCoder::restore<PropData>(entry.value)) propDic->set(prop->getPropKey(), prop);
        }
    }
    // Needs the records, so it comes after they are loaded.
    checkRefreshHighLevelData();
}

void MVGameUser::addLoadedRecord(MVGameData* record) {
    historyRecordArray->add(record);
    // If several records are not over, the last one loaded becomes the current game.
    if (record && !record->getIsGameOver()) currentGame = record;
}
