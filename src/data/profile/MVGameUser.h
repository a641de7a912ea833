#pragma once

#include "data/game/MVGameData.h"
#include "data/props/PropData.h"

/// The player's profile: everything owned and achieved across games. Times are seconds since 1970.
class MVGameUser : public morvek::MVCoding {
public:
    static constexpr std::size_t kMaxRecords = 5;
    static constexpr int kStagesPerMysteryBox = 5;

    MVGameUser();

    // Gold and bests

    int getGoldNumber() const { return goldNumber; }
    /// Gold never goes below 0.
    void addGoldNumber(int gold);
    int getHighScore() const { return highScore; }
    void setHighScore(int value) { highScore = value; }
    int getHighLevel() const { return highLevel; }
    void setHightLevel(int level) { highLevel = std::max(0, level); }
    int getCurLevel() const { return curLevel; }
    void setCurLevel(int value) { curLevel = value; }
    bool getIsNewBest() const { return isNewBest; }
    void setIsNewBest(bool value) { isNewBest = value; }
    double getLeaderboardHighScore() const { return leaderboardHighScore; }
    void setLeaderboardHighScore(double value) { leaderboardHighScore = value; }
    /// The profile comes from an earlier version of the game.
    bool getOldUser() const { return oldUser; }

    // Props

    /// Null when a damaged save has lost that holding.
    PropData* getPropWithID(int id) const { return propDic->get<PropData>(PropData::getKeyWithID(id)); }
    int getPropCountNumber(PropID id) const;
    void addPropCountNumber(PropID id, int count);
    engine::Dictionary* getPropDic() const { return propDic; }
    /// Null leaves the player without holdings.
    void setPropDic(engine::Dictionary* props) { propDic = props ? props : engine::Dictionary::create(); }

    // The current game and the records

    /// Null before the first game. It may be one of the records, while that is replayed.
    MVGameData* getCurrentGame() const { return currentGame; }
    void setCurrentGame(MVGameData* game) { currentGame = game; }
    /// The finished games, best first. Never null.
    engine::Array* getHistoryRecordArray() const { return historyRecordArray; }
    void setHistoryRecordArray(engine::Array* games) {
        historyRecordArray = games ? games : engine::Array::create();
    }
    std::vector<MVGameData*> records() const;
    /// Makes the records a copy of `games`.
    void updataHistoryRecordData(const engine::Array* games);

    /// Ends the current game and files it, unless it has no score or is filed already.
    void saveHistoryRecordData();
    /// Marks every record but the current game as over.
    void setUnableExceptCurGame();
    void checkRefreshHighLevelData();
    /// False only when a game with a score is not among records that exist.
    bool checkIsExistGameData() const;

    // Daily limits of rewarded videos

    /// Clears the day's counters when midnight has passed, and tells whether it has.
    bool checkVideoAdsStateOfDay();
    /// Moves the reset mark to the coming midnight.
    void setVideoAdsStateCoolTime();
    /// The two above in their usual order: a reset that is due happens once.
    bool startNewDayIfDue();
    double getVideoAdCoolTimeOfDay() const { return videoAdCoolTimeOfDay; }

    bool checkCanWatchingAdsOfDailyBonus() const;
    void addRouletteVideoAdsPlayCount(int count);
    /// Starts the wheel's cool-down.
    void setRouletteVideoAdsCoolTimes();
    int getRouletteVideoAdsPlayCount() const { return rouletteVideoAdsPlayCount; }
    double getRouletteVideoAdsCoolTimes() const { return rouletteVideoAdsCoolTimes; }
    int getRoletteVideoAdsMaxNum() const { return roletteVideoAdsMaxNum; }
    void setRoletteVideoAdsMaxNum(int value) { roletteVideoAdsMaxNum = value; }

    bool checkCanWatchingAdsOfShop() const;
    void addShopVideoAdsCount(int count);
    void setNextVideoAdsCoolTimesOfShop();
    int getShopVideoAdsCount() const { return shopVideoAdsCount; }
    double getShopVideoAdsCoolTimes() const { return shopVideoAdsCoolTimes; }
    /// The configured maximum when it is from 1 to 7, otherwise 8.
    int getShopVideoAdsMaxNum() const;

    // The store's periods, a day each, sale and normal by turns

    bool canChangeStateShowSpecialScale() const;
    /// Starts the next period.
    void setSpecialScaleTimes();
    /// The end of the present one.
    double getSpecialSaleTimes() const { return specialSaleTimes; }
    bool getIsNormalStrore() const { return isNormalStrore; }
    void setIsNormalStrore(bool value) { isNormalStrore = value; }
    bool getDidNeedChangeStoreData() const { return didNeedChangeStoreData; }
    void setDidNeedChangeStoreData(bool value) { didNeedChangeStoreData = value; }

    // Gift boxes and the mystery box

    /// Opened today.
    int getOpenGiftBoxCount() const { return openGiftBoxCount; }
    void setOpenGiftBoxCount(int value) { openGiftBoxCount = value; }
    void addOpenGiftBoxCount(int count);
    int getVideoCountOfGiftBox() const { return videoCountOfGiftBox; }
    void setVideoCountOfGiftBox(int value) { videoCountOfGiftBox = value; }
    void addVideoCountOfGiftBox(int count);

    int getMysteryBoxMinNum() const { return mysteryBoxMinNum; }
    void setMysteryBoxMinNum(int value) { mysteryBoxMinNum = value; }
    int getMysteryBoxMaxNum() const { return mysteryBoxMaxNum; }
    void setMysteryBoxMaxNum(int value) { mysteryBoxMaxNum = value; }
    /// The stage that the box's cycle is keyed to.
    int getLevelForMysteryBox() const { return levelForMysteryBox; }
    void setLevelForMysteryBox(int value) { levelForMysteryBox = value; }
    bool getDidGainMysteryBox() const { return didGainMysteryBox; }
    void setDidGainMysteryBox(bool value) { didGainMysteryBox = value; }
    bool getNeedCheckMysteryBox() const { return needCheckMysteryBox; }
    void setNeedCheckMysteryBox(bool value) { needCheckMysteryBox = value; }
    /// The box fills again, once, when its level reaches 6, 11, 16 and so on.
    void refillMysteryBoxIfDue(int level);
    /// The stage whose passing brings the next box.
    int getMysteryBoxGoal() const;

    // What has happened once

    /// The free continue of this stage is used.
    bool getDidPlayOnGame() const { return didPlayOnGame; }
    void setDidPlayOnGame(bool value) { didPlayOnGame = value; }
    bool getDidRewardsGoldOfNewUser() const { return didRewardsGoldOfNewUser; }
    void setDidRewardsGoldOfNewUser(bool value) { didRewardsGoldOfNewUser = value; }
    bool getDidPrivacyPolicyAccept() const { return didPrivacyPolicyAccept; }
    void setDidPrivacyPolicyAccept(bool value) { didPrivacyPolicyAccept = value; }
    bool getDidGuideHistoryRecord() const { return didGuideHistoryRecord; }
    void setDidGuideHistoryRecord(bool value) { didGuideHistoryRecord = value; }
    bool getDidGuideMagicStar() const { return didGuideMagicStar; }
    void setDidGuideMagicStar(bool value) { didGuideMagicStar = value; }
    bool getDidGuideRoulett() const { return didGuideRoulett; }
    void setDidGuideRoulett(bool value) { didGuideRoulett = value; }
    bool getDidGideGiftBox() const { return didGideGiftBox; }
    void setDidGideGiftBox(bool value) { didGideGiftBox = value; }
    bool getDidGuideMysteryBox() const { return didGuideMysteryBox; }
    void setDidGuideMysteryBox(bool value) { didGuideMysteryBox = value; }

    // Difficulty

    void resetGameDifficultyProfileForNewGame();
    void refreshDdaTier();
    MVGameAssistLevel getAssistLevel() const { return assistLevel; }
    void setAssistLevel(MVGameAssistLevel value) { assistLevel = value; }
    MVDdaTier getDdaTier() const { return ddaTier; }
    void setDdaTier(MVDdaTier value) { ddaTier = value; }
    int getConsecutiveFailCount() const { return consecutiveFailCount; }
    void setConsecutiveFailCount(int value) { consecutiveFailCount = value; }
    int getConsecutiveWinCount() const { return consecutiveWinCount; }
    void setConsecutiveWinCount(int value) { consecutiveWinCount = value; }
    int getStuckStage() const { return stuckStage; }
    void setStuckStage(int value) { stuckStage = value; }
    int getStuckStageFailCount() const { return stuckStageFailCount; }
    void setStuckStageFailCount(int value) { stuckStageFailCount = value; }

    // Saving

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;
    /// Reads the profile from the legacy preference store.
    void reloadHistoryData();

    /// Hooks of other platforms' builds; this one has nothing to do in them.
    void checkUpdateUmengOnlineConfig() {}
    void resetMagicFishDataForiOS() {}

private:
    static constexpr int kDailyVideoLimit = 8;

    void codeFields(auto code);
    /// A record that is not over is the game in progress.
    void addLoadedRecord(MVGameData* record);
    void reloadLegacyGames();

    EncryptValue<int> goldNumber = 0;
    EncryptValue<int> highScore = 0;
    EncryptValue<int> magicStarNumber = 3;
    EncryptValue<int> highLevel = 0;
    double leaderboardHighScore = 0;
    bool reloadDataForiPhone = true;
    int curLevel = 1;
    bool isNewBest = false;
    engine::RefPtr<MVGameData> currentGame;
    double videoAdCoolTimeOfDay = 0;
    int rouletteVideoAdsPlayCount = 0;
    double rouletteVideoAdsCoolTimes = 0;
    int roletteVideoAdsMaxNum = kDailyVideoLimit;
    int shopVideoAdsCount = 0;
    double shopVideoAdsCoolTimes = 0;
    engine::RefPtr<engine::Array> historyRecordArray = engine::makeOwned<engine::Array>();
    bool isNormalStrore = false;
    double specialSaleTimes = 0;
    bool didNeedChangeStoreData = false;
    bool didGuideHistoryRecord = false;
    bool didPlayOnGame = false;
    bool didRewardsGoldOfNewUser = false;
    bool oldUser = false;
    int openGiftBoxCount = 0;
    int videoCountOfGiftBox = 0;
    bool didGuideMagicStar = false;
    bool didGuideRoulett = false;
    bool didGideGiftBox = false;
    engine::RefPtr<engine::Dictionary> propDic = engine::makeOwned<engine::Dictionary>();
    int mysteryBoxMinNum = 0;
    int mysteryBoxMaxNum = 0;
    int levelForMysteryBox = 1;
    bool didGainMysteryBox = true;
    bool needCheckMysteryBox = true;
    bool didGuideMysteryBox = false;
    bool didPrivacyPolicyAccept = false;
    MVGameAssistLevel assistLevel = kStartingAssistLevel;
    MVDdaTier ddaTier = kStartingDdaTier;
    int consecutiveFailCount = 0;
    int consecutiveWinCount = 0;
    int stuckStage = 1;
    int stuckStageFailCount = 0;
};
