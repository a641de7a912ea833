/*
 * Loads the promoted games, gives each a range of draws, and picks one that is not installed. The
 * list must be loaded and the weights shared out before the pick, because the pick tests a random
 * number against the ranges stored in the units. The pick then decides which store page opens. A
 * separate weekly timer, kept in the save, marks the panel as due.
 */
#include "platform/promo/MVAdHelper.h"

#include "engine/core/Clock.h"
#include "engine/io/PropertyList.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/util/MVRandomHelper.h"
#include "foundation/util/Saturate.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/NumberRows.h"

using namespace engine;

namespace morvek {
namespace {

constexpr double kWeek = 7 * 24 * 3600;

/// Gives `unit`, if any, the `weight` draws after those already `taken`, and returns the new count.
int takeDraws(MVAdUnit* unit, int weight, int taken) {
    // With weights 40 and 60 the first game gets draws 1 to 40 and the second 41 to 100. A weight
    // of 0 gives a start one above the end, a range that no draw meets.
    const int end = saturatingAdd(taken, weight);
    if (unit) {
        unit->setRecommendWeight(weight);
        unit->setWeightRange(saturatingAdd(taken, 1), end);
    }
    // The draws count as taken even without a unit, so an unknown id leaves its share empty and
    // does not shift the games after it.
    return end;
}

}  // namespace

void MVAdHelper::prepareFeatureGames(const std::string& file) {
    gameAdsUnits.clear();
    const RefPtr<Dictionary> root = PropertyList::readDictionary(file);
    const auto* games = root->get<Array>("Android");
    if (!games) return;
    for (Ref* game : *games) {
        const auto* entry = dynamic_cast<Dictionary*>(game);
        MVAdUnit* unit = entry ? MVAdUnit::create(entry) : nullptr;
        // The running app is left out, so it never promotes itself.
        if (unit && unit->getGamePackageID() != kAppID) gameAdsUnits.emplace_back(unit);
    }
}

MVAdUnit* MVAdHelper::getAdUnitForGameID(int id) const {
    for (MVAdUnit* unit : gameAdsUnits) {
        if (unit->getGameID() == id) return unit;
    }
    return nullptr;
}

void MVAdHelper::initLocalGameAdsWeight() {
    int taken = 0;
    for (MVAdUnit* unit : gameAdsUnits) taken = takeDraws(unit, unit->getRecommendWeight(), taken);
}

// Games that the text does not name keep the weight and range they had.
void MVAdHelper::parseGameAdsWeight(const char* text) {
    int taken = 0;
    for (const auto& [id, weight, unused] : parseNumberRows(text)) {
        const bool isKnown = id == AdGameFirst || id == AdGameSecond;
        taken = takeDraws(isKnown ? getAdUnitForGameID(id) : nullptr, weight, taken);
    }
}

void MVAdHelper::parseGameAdsEnable(const char* text) {
    // Null leaves the switch as it was. Any text other than exactly "0" turns it on, the empty one
    // included.
    if (text) GameAdsAvailable = std::string_view(text) != "0";
}

void MVAdHelper::checkAndRandomAdsGameID() {
    if (didPickAdsGame || !GameAdsAvailable || gameAdsUnits.empty()) return;
    // Set after the guards, so a call made while the switch is off or the list is empty does not
    // use up the run's one pick.
    didPickAdsGame = true;

    const int draw = MVRandomHelper::randomIntBetween(0, 100);
    bool areAllInstalled = true;
    for (const MVAdUnit* unit : gameAdsUnits) {
        if (unit->isInstalled()) continue;
        areAllInstalled = false;
        if (unit->checkInWeightRange(draw)) {
            CurAdsGameID = unit->getGameID();
            return;
        }
    }
    // Reached when no uninstalled game holds the draw. If all are installed, this flag also makes
    // checkGameAdsEnable answer false; otherwise the first game is the fallback.
    DidInstallAllGameAds = areAllInstalled;
    CurAdsGameID = areAllInstalled ? AdGameNone : AdGameFirst;
}

void MVAdHelper::openStoreForRecommendGame() {
    const MVAdUnit* unit = getAdUnitForGameID(CurAdsGameID);
    if (!checkGameAdsEnable() || CurAdsGameID == AdGameNone || !unit) return;
    // Opening the store already counts as installing, which makes checkCanShowGameIcon answer
    // false.
    DidInstallCurGame = true;
    MVGameCommon::openAppStore(unit->getGamePackageID());
}

void MVAdHelper::checkCanAutoDisplayGameAds() {
    if (!checkGameAdsEnable()) return;
    // A time of 0 means that no week has started yet, so the first check just starts one. A later
    // check past the stored time marks the panel as due and starts the next week.
    if (GameAdsAutoCoolTimeOfWeekly > 0) {
        if (Clock::current().now() <= GameAdsAutoCoolTimeOfWeekly) return;
        GameAdsAutoDisplay = true;
    }
    setNextCanAutoDisplayGameAdsCoolTime();
}

void MVAdHelper::setNextCanAutoDisplayGameAdsCoolTime() {
    GameAdsAutoCoolTimeOfWeekly = Clock::current().now() + kWeek;
}

void MVAdHelper::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    coder->encodeDoubleForKey(GameAdsAutoCoolTimeOfWeekly, "GameAdsAutoCoolTimeOfWeekly");
    coder->encodeBoolForKey(GameAdsAutoDisplay, "GameAdsAutoDisplay");
    coder->encodeIntForKey(GameAdsEnableStartLevel, "GameAdsEnableStartLevel");
}

void MVAdHelper::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    GameAdsAutoCoolTimeOfWeekly = coder->decodeDoubleForKey("GameAdsAutoCoolTimeOfWeekly");
    GameAdsAutoDisplay = coder->decodeBoolForKey("GameAdsAutoDisplay");
    // A save without this key gets the default level instead of 0.
    GameAdsEnableStartLevel = coder->decodeIntForKey("GameAdsEnableStartLevel", kDefaultStartLevel);
}

}  // namespace morvek
