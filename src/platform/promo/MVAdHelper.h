#pragma once

#include "platform/promo/MVAdUnit.h"

namespace morvek {

/// The promotion of the studio's other games: which there are, which one this run promotes, and when
/// its panel may next open by itself. Only the last is saved.
class MVAdHelper : public MVCoding {
public:
    static constexpr const char* kListFile = "EncryptConfig/GameAd.plist";

    MVAdHelper() { prepareFeatureGames(); }

    // The list

    void prepareFeatureGames(const std::string& file = kListFile);
    MVAdUnit* getAdUnitForGameID(int id) const;
    /// Shares the draws out by the weights of the list.
    void initLocalGameAdsWeight();
    /// Shares them out by rows of id and weight, such as "1-40_2-60".
    void parseGameAdsWeight(const char* text);
    int getPlatform() const { return 3; }

    // The switch

    void setGameAdsAvailable(bool available) { GameAdsAvailable = available; }
    void parseGameAdsEnable(const char* text);
    bool checkGameAdsEnable() const { return GameAdsAvailable && !DidInstallAllGameAds; }
    int getGameAdsEnableStartLevel() const { return GameAdsEnableStartLevel; }

    // The pick

    /// Draws a game that is not installed, once in a run.
    void checkAndRandomAdsGameID();
    int getCurAdsGameID() const { return CurAdsGameID; }
    bool checkCanShowGameIcon() const { return CurAdsGameID != AdGameNone && !DidInstallCurGame; }
    void openStoreForRecommendGame();
    bool getDidInstallCurGame() const { return DidInstallCurGame; }
    void setDidInstallCurGame(bool did) { DidInstallCurGame = did; }
    bool getDidInstallAllGameAds() const { return DidInstallAllGameAds; }

    // The weekly display

    /// Makes the panel due when a week has passed since the first check or since it was last due.
    void checkCanAutoDisplayGameAds();
    void setNextCanAutoDisplayGameAdsCoolTime();
    double getGameAdsAutoCoolTimeOfWeekly() const { return GameAdsAutoCoolTimeOfWeekly; }
    bool getGameAdsAutoDisplay() const { return GameAdsAutoDisplay; }
    void setGameAdsAutoDisplay(bool isDue) { GameAdsAutoDisplay = isDue; }

    // Analytics

    bool getDidPostNewGameDisplay() const { return DidPostNewGameDisplay; }
    void setDidPostNewGameDisplay(bool did) { DidPostNewGameDisplay = did; }
    bool getDidPostNewGamePress() const { return DidPostNewGamePress; }
    void setDidPostNewGamePress(bool did) { DidPostNewGamePress = did; }
    void updateUmengOnlineConfig() {}
    void postUmengEvent(const char* /*name*/) {}

    void encodeWithCoder(MVCoder* coder) override;
    void initWithCoder(MVCoder* coder) override;

private:
    static constexpr int kDefaultStartLevel = 3;

    std::vector<engine::RefPtr<MVAdUnit>> gameAdsUnits;
    bool GameAdsAvailable = true;
    bool didPickAdsGame = false;
    bool DidInstallCurGame = false;
    bool DidInstallAllGameAds = false;
    int CurAdsGameID = AdGameNone;
    int GameAdsEnableStartLevel = kDefaultStartLevel;
    double GameAdsAutoCoolTimeOfWeekly = 0;
    bool GameAdsAutoDisplay = false;
    bool DidPostNewGameDisplay = false;
    bool DidPostNewGamePress = false;
};

}  // namespace morvek
