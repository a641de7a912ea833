/*
 * Holds one promoted game: its id, its package and the inclusive range of draws that selects it. A
 * unit is filled from a list entry or from a save, and MVAdHelper later sets its range from the
 * weights.
 */
#include "platform/promo/MVAdUnit.h"

#include "foundation/coding/MVCoder.h"
#include "foundation/util/MVDictionaryUtil.h"
#include "platform/java/JavaCalls.h"

using namespace engine;

namespace morvek {

MVAdUnit* MVAdUnit::create(const Dictionary* entry) {
    MVAdUnit* unit = create();
    unit->GameID = MVDictionaryUtil::tryToGetIntValue(entry, "GameID");
    unit->GamePackageID = MVDictionaryUtil::tryToGetStringValue(entry, "GamePackageID", "")->text();
    // The list calls this "Weight", while the save uses "RecommendWeight". The range is not read
    // here and stays 0 to 0 until setWeightRange is called.
    unit->RecommendWeight = MVDictionaryUtil::tryToGetIntValue(entry, "Weight");
    return unit;
}

bool MVAdUnit::isInstalled() const { return MVJniIsInstalledApp(GamePackageID); }

void MVAdUnit::setWeightRange(int start, int end) {
    StartNum = start;
    EndNum = end;
}

void MVAdUnit::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    coder->encodeIntForKey(GameID, "GameID");
    // An empty package id is not written; initWithCoder restores it through its empty default.
    if (!GamePackageID.empty()) coder->encodeStringForKey(GamePackageID, "GamePackageID");
    coder->encodeIntForKey(RecommendWeight, "RecommendWeight");
    coder->encodeIntForKey(StartNum, "StartNum");
    coder->encodeIntForKey(EndNum, "EndNum");
}

void MVAdUnit::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    GameID = coder->decodeIntForKey("GameID");
    GamePackageID = coder->decodeTextForKey("GamePackageID", "");
    RecommendWeight = coder->decodeIntForKey("RecommendWeight");
    setWeightRange(coder->decodeIntForKey("StartNum"), coder->decodeIntForKey("EndNum"));
}

}  // namespace morvek
