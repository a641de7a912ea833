#pragma once

#include <string>

#include "foundation/coding/MVCoding.h"

/// What is remembered about the installation: its version, its first launch, and when to ask for a
/// rating.
class MVAppInfo : public morvek::MVCoding {
public:
    static std::string currentAppVersion();
    static std::string appName();
    /// The version that last ran.
    const std::string& localAppVersion() const { return appVersion; }
    /// Takes the running version over, and tells whether it is another.
    bool updateVersion();

    bool getIsFirstLaunch() const { return isFirstLaunch; }
    void setIsFirstLaunch(bool value) { isFirstLaunch = value; }
    unsigned getOpenNumber() const { return openNumber; }
    void setOpenNumber(unsigned value) { openNumber = static_cast<int>(value); }

    // Asking for a rating

    /// The automatic prompt is due.
    bool checkDisplayRateUsAvaible() const;
    void setNextAutoDisplayRateUsNum();
    void addDidRateUsDisplayNum();
    /// Stages passed.
    int getPlayGameNum() const { return playGameNum; }
    void setPlayGameNum(int value) { playGameNum = value; }
    void addPlayGameNum(int count);
    bool getDidRate() const { return didRate; }
    void setDidRate(bool value) { didRate = value; }
    bool getDidRateFiveStar() const { return didRateFiveStar; }
    void setDidRateFiveStar(bool value) { didRateFiveStar = value; }
    int getShowRatePlayTimes() const { return showRatePlayTimes; }
    /// At most 20.
    void setShowRatePlayTimes(int times);
    int getPlayGameTimes() const { return playGameTimes; }
    void setPlayGameTimes(int value) { playGameTimes = value; }

    // Switches

    bool getDidShowFreeWallAlert() const { return didShowFreeWallAlert; }
    void setDidShowFreeWallAlert(bool value) { didShowFreeWallAlert = value; }
    bool getNeverShowFreeWallTip() const { return neverShowFreeWallTip; }
    void setNeverShowFreeWallTip(bool value) { neverShowFreeWallTip = value; }
    bool getNeverShowUploadAlert() const { return neverShowUploadAlert; }
    void setNeverShowUploadAlert(bool value) { neverShowUploadAlert = value; }
    bool getInterstitialLevelEnableTwo() const { return interstitialLevelEnableTwo; }
    void setInterstitialLevelEnableTwo(bool value) { interstitialLevelEnableTwo = value; }
    bool getNewRuleScoreEnable() const { return newRuleScoreEnable; }
    void setNewRuleScoreEnable(bool value) { newRuleScoreEnable = value; }

    void encodeWithCoder(morvek::MVCoder* coder) override;
    void initWithCoder(morvek::MVCoder* coder) override;
    /// Reads the record from the legacy preference store.
    void reloadHistoryData();

private:
    void codeFields(auto code);

    std::string appVersion;
    int openNumber = 0;
    bool didRate = false;
    bool didRateFiveStar = false;
    bool didShowFreeWallAlert = false;
    bool neverShowFreeWallTip = false;
    bool neverShowUploadAlert = false;
    bool isFirstLaunch = true;
    int showRatePlayTimes = 5;
    int playGameTimes = 0;
    bool interstitialLevelEnableTwo = false;
    bool newRuleScoreEnable = false;
    int playGameNum = 0;
    int nextRateUsNum = 3;
    int didRateUsDisplayNum = 0;
};
