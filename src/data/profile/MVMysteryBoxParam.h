#pragma once

#include "engine/core/Values.h"

/// The bounds of a mystery-box reward, as the online configuration writes them: "5_10".
class MVMysteryBoxParam : public engine::Ref {
public:
    static MVMysteryBoxParam* create(const engine::String* text) {
        return engine::makePooled<MVMysteryBoxParam>(text);
    }
    explicit MVMysteryBoxParam(const engine::String* text) { parseParam(text); }

    /// A bound that the text does not give stays as it is.
    void parseParam(const engine::String* text);

    int getRewardsMin() const { return rewardsMin; }
    void setRewardsMin(int value) { rewardsMin = value; }
    int getRewardsMax() const { return rewardsMax; }
    void setRewardsMax(int value) { rewardsMax = value; }

private:
    int rewardsMin = 5;
    int rewardsMax = 10;
};
