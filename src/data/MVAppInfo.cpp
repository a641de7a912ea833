/*
 * Keeps the counters that decide when a rating prompt is due, and carries them with the version
 * and some switches through saving and loading. One field list serves both directions, so a key
 * cannot be written under one name and read under another. The version is handled outside that
 * list because the list's reader and writer take no strings.
 */
#include "data/MVAppInfo.h"

#include "data/SavedFields.h"
#include "foundation/util/Saturate.h"
#include "platform/MVGameCommon.h"

using namespace morvek;

std::string MVAppInfo::currentAppVersion() { return MVGameCommon::getAppVersion(); }

std::string MVAppInfo::appName() { return MVGameCommon::getAppName(); }

bool MVAppInfo::updateVersion() {
    const std::string running = currentAppVersion();
    // The exchange stores the running version and yields the remembered one, so a second call in
    // the same run returns false.
    if (std::exchange(appVersion, running) == running) return false;
    didShowFreeWallAlert = false;
    return true;
}

bool MVAppInfo::checkDisplayRateUsAvaible() const {
    // Due at exact equality only: with nextRateUsNum at 3 the prompt is due at 3 stages and no
    // longer at 4, until the next mark, 3 + 8 = 11.
    return !didRateFiveStar && !didRate && didRateUsDisplayNum <= 2 && playGameNum != 0 &&
           playGameNum == nextRateUsNum;
}

void MVAppInfo::setNextAutoDisplayRateUsNum() { nextRateUsNum = saturatingAdd(nextRateUsNum, 8); }

void MVAppInfo::addDidRateUsDisplayNum() {
    if (!didRate && !didRateFiveStar) didRateUsDisplayNum = saturatingAdd(didRateUsDisplayNum, 1);
}

void MVAppInfo::addPlayGameNum(int count) { playGameNum = std::max(0, saturatingAdd(playGameNum, count)); }

void MVAppInfo::setShowRatePlayTimes(int times) {
    if (times != showRatePlayTimes) showRatePlayTimes = std::min(times, 20);
}

void MVAppInfo::codeFields(auto code) {
    code("didRate", didRate);
    code("DidRateFiveStar", didRateFiveStar);
    code("openNumbe", openNumber);
    code("didShowFreeWallAlert", didShowFreeWallAlert);
    code("neverShowFreeWallTip", neverShowFreeWallTip);
    // The field starts as true; without the third argument, a save that lacks this key would pass
    // for a first launch.
    code("isFirstLaunch", isFirstLaunch, false);
    code("PlayGameNum", playGameNum);
    code("showRatePlayTimes", showRatePlayTimes);
    code("playGameTimes", playGameTimes);
    code("NextRateUsNum", nextRateUsNum);
    code("DidRateUsDisplayNum", didRateUsDisplayNum);
}

void MVAppInfo::encodeWithCoder(MVCoder* coder) {
    if (!coder) return;
    coder->encodeStringForKey(appVersion, "localAppVersion");
    codeFields(FieldWriter{*coder});
}

void MVAppInfo::initWithCoder(MVCoder* coder) {
    if (!coder) return;
    appVersion = coder->decodeTextForKey("localAppVersion", "1.0.0");
    codeFields(FieldReader{*coder});
}
