// Before there was a save file, the game kept one preference for each value. These four readers take
// such an installation over. They only read: the old store stays as it is.

#include "data/MVAppInfo.h"
#include "data/MVAppSetting.h"
#include "data/legacy/RC4Encrypt.h"
#include "data/profile/MVGameUser.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "foundation/AppConfig.h"
#include "foundation/util/MVStringUtil.h"
#include "foundation/util/Saturate.h"

using namespace engine;
using namespace morvek;

namespace {

/// The enciphered values whose keys start with one prefix. An absent value leaves its field alone.
class EncipheredStore {
public:
    explicit EncipheredStore(std::string prefix = {}) : prefix_(std::move(prefix)) {}

    // An empty stored text counts as absent and is not deciphered. Only the value is enciphered;
    // the key is looked up as it is, after the prefix.
    std::optional<std::string> text(const char* key) const {
        const std::string stored = preferences_.text(prefix_ + key);
        return stored.empty() ? std::nullopt
                              : RC4Encrypt::decrypt(stored, AppConfig::text("legacySettingsKey"));
    }
    bool has(const char* key) const { return text(key).has_value(); }

    // Only a value that parses to 1 sets the flag; any other stored number clears it.
    void read(const char* key, bool& field) const {
        if (const auto value = text(key)) field = parseInt(*value) == 1;
    }
    void read(const char* key, double& field) const {
        // "inf" and "nan" read as numbers, but no save could hold them.
        if (const auto value = text(key))
            field = std::isfinite(parseDouble(*value)) ? parseDouble(*value) : 0;
    }
    // Takes the integer fields, plain or wrapped in EncryptValue; for bool and double the
    // overloads above win, being exact non-template matches.
    template <class Whole>
    void read(const char* key, Whole& field) const {
        if (const auto value = text(key)) field = parseInt(*value);
    }

private:
    Preferences preferences_;
    std::string prefix_;
};

// The prefix is put before each of the game's keys, so "qev103" reads its score from "qev103g101".
MVGameData* legacyGame(const std::string& prefix) {
    MVGameData* game = MVGameData::create();
    game->reloadHistoryData(prefix);
    return game;
}

}  // namespace

void MVAppInfo::reloadHistoryData() {
    const Preferences store;
    appVersion = store.text("ai100");
    didRate = store.flag("ai101");
    didRateFiveStar = store.flag("DidRateFiveStar");
    openNumber = store.integer("ai102");
    didShowFreeWallAlert = store.flag("ai103");
    neverShowFreeWallTip = store.flag("ai104");
    isFirstLaunch = store.flag("ai105", true);
}

void MVAppSetting::reloadHistoryData() {
    const Preferences store;
    isSoundOn = store.flag("as100", true);
    isSoundEffect = store.flag("SoundEffect", true);
    isOneClicked = store.flag("IsOneClicked");
}

void MVGameUser::reloadHistoryData() {
    const EncipheredStore store;
    // These three flags are younger than the values that betray them.
    const bool hasPlayed = store.has("qev100");
    // These guesses come before the reads below, so that a stored flag has the last word: with
    // "OldUser" stored as 0, oldUser ends up false even if a high score is found.
    oldUser |= hasPlayed;
    didGuideRoulett |= store.has("RouletteVideoAdsCount");
    didGideGiftBox |= store.has("OpenGiftBoxCount");

    store.read("qev100", highScore);
    store.read("OldUser", oldUser);
    store.read("qev101", magicStarNumber);
    store.read("GoldNumber", goldNumber);
    goldNumber = std::max<int>(goldNumber, 0);
    store.read("qev102", leaderboardHighScore);
    store.read("NormalStore", isNormalStrore);
    store.read("SpecialSaleTimes", specialSaleTimes);
    store.read("VideoAdCoolTimeOfDay", videoAdCoolTimeOfDay);
    store.read("RouletteVideoAdsCount", rouletteVideoAdsPlayCount);
    store.read("RouletteVideoAdsCoolTimes", rouletteVideoAdsCoolTimes);
    store.read("DidGuideRoulett", didGuideRoulett);
    store.read("ShopVideoAdsCount", shopVideoAdsCount);
    store.read("ShopVideoAdsCoolTimes", shopVideoAdsCoolTimes);
    store.read("GuideHistoryRecord", didGuideHistoryRecord);
    store.read("DidPlayOnGame", didPlayOnGame);
    store.read("DidRewardsGoldOfNewUser", didRewardsGoldOfNewUser);
    store.read("OpenGiftBoxCount", openGiftBoxCount);
    store.read("DidGuideGiftBox", didGideGiftBox);
    store.read("VideoCountOfGiftBox", videoCountOfGiftBox);
    store.read("DidGuideMagicStar", didGuideMagicStar);
    // Must come before the loop over the props, which unlocks by the stage of currentGame.
    reloadLegacyGames();

    for (const PropID id : kAllProps) {
        PropData* prop = getPropWithID(id);
        if (!prop) continue;
        const bool isFish = id == PropMagicFish;
        // The fish takes over the count of magic stars read above; in a fresh profile without that
        // key it is the default of 3.
        if (isFish && hasPlayed) prop->setPropCount(magicStarNumber);
        // The fish is unlocked for whoever has played, the others once the current game has
        // reached their unlock level. Without a current game only the fish can be unlocked here.
        if (isFish ? hasPlayed : currentGame && currentGame->getStage() >= prop->getUnlockLevel())
            prop->unlockAsKnown();
    }
}

void MVGameUser::reloadLegacyGames() {
    const Preferences store;
    // This one comes first because addLoadedRecord replaces it with a record that is not over.
    if (store.flag("GameUser_CurrentGame")) currentGame = legacyGame("qev103");
    historyRecordArray = Array::create();
    for (std::size_t i = 0; i < kMaxRecords; ++i) {
        // Each slot has its own flag, so a gap among the five does not end the search.
        if (store.flag("HistoryR" + std::to_string(i)))
            addLoadedRecord(legacyGame("HistoryRecord" + std::to_string(i)));
    }
}

void MVGameData::reloadHistoryData(const std::string& prefix) {
    const EncipheredStore store(prefix);
    // A game without this flag counts as over, so that addLoadedRecord does not take such a record
    // for the one in progress.
    isGameOver = parseInt(store.text("g100").value_or("1")) != 0;
    store.read("g101", score);
    store.read("g105", stageBeginScore);
    store.read("g102", stage);
    store.read("g103", isStageCleared);
    store.read("g106", replayOfRawScore);
    store.read("g108", didShowGiftBox);

    // The board reads "column_row:colour;" for each cat.
    std::vector<std::string> entries;
    MVStringUtil::splitStr(store.text("g104").value_or(""), ";", entries);
    // Every cat's entry ends in a semicolon, so the piece after the last one holds no cat.
    entries.pop_back();
    clearBoard();
    for (const std::string& entry : entries) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        // "3_7:2" puts a cat of colour 2, StarBlue, in column 3 and row 7.
        const Vec2 place = StarData::posFromKey(entry.substr(0, colon));
        addCat(static_cast<StarValue>(parseInt(entry.substr(colon + 1))), saturate<int>(place.x),
               saturate<int>(place.y));
    }
}
