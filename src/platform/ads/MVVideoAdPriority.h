#pragma once

#include "engine/core/Ref.h"

namespace morvek {

/// The order in which the networks are asked for a rewarded video, how often each, and whether at all.
class MVVideoAdPriority : public engine::Ref {
public:
    static MVVideoAdPriority* create(const char* priorityText, const char* enableText);

    /// Rows of network, priority and play times.
    void parsePriority(const char* text);
    /// Rows of network and switch. A network that has been switched off stays off.
    void parsePlatformEnable(const char* text);

    int getAdmobPriority() const { return admob_.priority; }
    int getAdmobPlayTimes() const { return admob_.playTimes; }
    bool getIsAdmobEnable() const { return admob_.isEnabled; }
    int getFacebookPriority() const { return facebook_.priority; }
    int getFacebookPlayTimes() const { return facebook_.playTimes; }
    bool getIsFacebookEnable() const { return facebook_.isEnabled; }
    int getVunglePriority() const { return vungle_.priority; }
    int getVunglePlayTimes() const { return vungle_.playTimes; }
    bool getIsVungleEnable() const { return vungle_.isEnabled; }
    int getUnityPriority() const { return unity_.priority; }
    int getUnityPlayTimes() const { return unity_.playTimes; }
    bool getIsUnityEnable() const { return unity_.isEnabled; }

private:
    struct Network {
        int priority = 0;
        int playTimes = 0;
        bool isEnabled = true;
    };

    Network* find(int id);

    Network admob_;
    Network facebook_;
    Network vungle_;
    Network unity_;
};

}  // namespace morvek
