#pragma once

#include "data/EncryptValue.h"
#include "data/game/MVGameDifficultyController.h"
#include "data/game/StarData.h"
#include "engine/core/Values.h"

/// One game: its score, its stage and its board, with the rules of targets, scoring and continues.
/// A finished game that is filed becomes a record, which can be replayed.
class MVGameData : public morvek::MVCoding {
public:
    /// Stage 1, on a board of evenly random colours.
    static MVGameData* create() { return engine::makePooled<MVGameData>(); }
    /// A finished game with the score, stage, tier and very cats of `source`.
    static MVGameData* createWithData(const MVGameData* source) {
        return source ? engine::makePooled<MVGameData>(*source) : nullptr;
    }

    MVGameData();
    MVGameData(const MVGameData& source);

    // The rules

    static int scoreWithStarNumber(int cats) { return 5 * cats * cats; }
    /// One cat's share of its group's score.
    static int perscoreWithStarNumber(int cats) { return 5 * cats; }
    static int bonusScoreWithRemain(int catsLeft) { return std::max(0, 2000 - 20 * catsLeft * catsLeft); }
    static int getTargetScore(int stage);
    /// The edge of a tile, in design units.
    static float getGameTileSize();

    int getTargetScore() const { return getTargetScore(stage); }
    int getPlayOnPrice() const;
    int getPlayOnBonusScore() const { return shareOfStageStep(0.1f); }
    /// What a stage starts with when the one before needed a paid continue.
    int getNextStageHelpScore() const { return shareOfStageStep(0.2f); }
    /// The gold that replaying this record costs.
    int getMagicFishForRecord() const;

    // Progress

    /// Both lay a newly generated board.
    void goToNextStage(MVDdaTier tier);
    void backToBeginGameState(MVDdaTier tier);

    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    void addScore(int points);
    int getStage() const { return stage; }
    void setStage(int value) { stage = std::max(0, value); }
    int getStageBeginScore() const { return stageBeginScore; }
    void setStageBeginScore(int value) { stageBeginScore = value; }
    void playOnStageBeginScore() { stageBeginScore = score; }

    /// The best score before a retry; `reloadScoreNumber` raises the score to it.
    int getReplayOfRawScore() const { return replayOfRawScore; }
    void setReplayOfRawScore(int value) { replayOfRawScore = value; }
    void reloadScoreNumber() { score = std::max<int>(score, replayOfRawScore); }
    int getReplayDdaTier() const { return replayDdaTier; }
    void setReplayDdaTier(int value) { replayDdaTier = value; }

    /// Continues paid for in this stage.
    int getPlayOnNum() const { return playOnNum; }
    void setPlayOnNum(int value) { playOnNum = value; }
    void addPlayOnNum(int count);
    bool getDidUseGoldPlayOn() const { return didUseGoldPlayOn; }
    void setDidUseGoldPlayOn(bool value) { didUseGoldPlayOn = value; }
    bool getDidUseVideoPlayOn() const { return didUseVideoPlayOn; }
    void setDidUseVideoPlayOn(bool value) { didUseVideoPlayOn = value; }

    bool getIsGameOver() const { return isGameOver; }
    void setIsGameOver(bool value) { isGameOver = value; }
    bool getIsStageCleared() const { return isStageCleared; }
    void setIsStageCleared(bool value) { isStageCleared = value; }
    bool getDidShowGiftBox() const { return didShowGiftBox; }
    void setDidShowGiftBox(bool value) { didShowGiftBox = value; }
    bool getDidShowMysteryBox() const { return didShowMysteryBox; }
    void setDidShowMysteryBox(bool value) { didShowMysteryBox = value; }
    /// The board is the tutorial's.
    bool getIsGuideStage() const { return isGuideStage; }
    void setIsGuideStage(bool value) { isGuideStage = value; }
    /// The game is a replayed record.
    bool getIsChallengeGame() const { return isChallengeGame; }
    void setIsChallengeGame(bool value) { isChallengeGame = value; }
    int getEmotionalStrength() const { return emotionalStrength; }
    void setEmotionalStrength(int value) { emotionalStrength = value; }

    /// The boards are not compared.
    bool isEqualToGameData(const MVGameData* other) const;

    // The board

    /// From board key to StarData, in the order the cats were stored. A removed cat is an absent key.
    engine::Dictionary* getStars() const { return stars; }
    /// The same cats as a list, which is safe to walk while the board changes.
    std::vector<StarData*> cells() const;
    int remainStarNumber() const { return static_cast<int>(stars->size()); }
    StarData* starDataWithPos(int column, int row) const {
        return stars->get<StarData>(StarData::keyFromPos(column, row));
    }
    void setStarForKey(StarData* cell, const std::string& key) { stars->set(key, cell); }
    void removeStarForKey(const std::string& key) { stars->remove(key); }
    /// No two neighbours share a colour.
    bool checkGameOver() const;

    /// Moves cats next to others of their colour. It draws no random numbers and promises no move.
    void shuffleCatsForce();
    void replacedOfShuffled(StarData* moved, StarData* displaced);
    /// From `low` to `high`, both included.
    static int shuffleRandom(int low, int high) {
        return morvek::MVRandomHelper::randomIntBetween(low, high + 1);
    }

    // Laying boards

    /// Fills the board with evenly random colours.
    void createCats();
    void createForGuide();
    /// Lays the first of several weighted fills that suits the player's tier, or else the best of them.
    /// `playOnLevel` is 0 for a new stage.
    void createCatsWithDDA(MVDdaTier tier, int forStage, int playOnLevel);
    void fillCatsWithWeightedRandom(const MVGameBoardGenConfig& config);
    MVGameBoardQuality analyzeBoardQuality() const;
    static bool isBoardAcceptable(const MVGameBoardQuality& quality, const MVGameBoardGenConfig& config,
                                  int forStage);

    // Saving

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;
    /// Reads the game that the legacy preference store keeps under `prefix`.
    void reloadHistoryData(const std::string& prefix);

private:
    void codeFields(auto code);
    int shareOfStageStep(float share) const;
    void clearBoard() { stars = engine::makeOwned<engine::Dictionary>(); }
    /// A cat that cannot be played is dropped.
    void addCat(StarValue color, int column, int row);
    void layByColumns(const std::function<StarValue(int column, int row)>& colorAt);

    bool isGameOver = false;
    bool isStageCleared = false;
    EncryptValue<int> score = 0;
    EncryptValue<int> stage = 1;
    EncryptValue<int> stageBeginScore = 0;
    engine::RefPtr<engine::Dictionary> stars = engine::makeOwned<engine::Dictionary>();
    /// The cats that the running shuffle has placed and will not displace.
    engine::Dictionary shuffleLocked;
    int replayOfRawScore = 0;
    MVDdaTier replayDdaTier = kStartingDdaTier;
    bool didShowGiftBox = false;
    bool didShowMysteryBox = false;
    int playOnNum = 0;
    bool didUseGoldPlayOn = false;
    bool didUseVideoPlayOn = false;
    bool isGuideStage = false;
    bool isChallengeGame = false;
    int emotionalStrength = 0;
};
