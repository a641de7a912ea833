#pragma once

#include "engine/core/Ref.h"

namespace morvek {

/// The order in which the networks are asked for an interstitial, read from rows of id and priority.
class MVInterstitialAdPriority : public engine::Ref {
public:
    static MVInterstitialAdPriority* create(const char* text);

    void parsePriority(const char* text);
    int getAdmobPriority() const { return AdmobPriority; }
    int getFacebookPriority() const { return FacebookPriority; }

private:
    int AdmobPriority = 0;
    int FacebookPriority = 0;
};

}  // namespace morvek
