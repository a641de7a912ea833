#pragma once

#include "engine/core/Values.h"
#include "foundation/coding/MVCoding.h"

namespace morvek {

/// The id of a promoted game.
enum MVAdGameID : int { AdGameNone, AdGameFirst, AdGameSecond };

/// One promoted game, and the draws that pick it.
class MVAdUnit : public MVCoding {
public:
    static MVAdUnit* create() { return engine::makePooled<MVAdUnit>(); }
    /// From an entry of the package's list.
    static MVAdUnit* create(const engine::Dictionary* entry);
    static MVAdUnit* create(const MVAdUnit* other) {
        return other ? engine::makePooled<MVAdUnit>(*other) : create();
    }

    int getGameID() const { return GameID; }
    const std::string& getGamePackageID() const { return GamePackageID; }
    bool isInstalled() const;

    int getRecommendWeight() const { return RecommendWeight; }
    void setRecommendWeight(int weight) { RecommendWeight = weight; }
    int getStartNum() const { return StartNum; }
    int getEndNum() const { return EndNum; }
    /// Both ends are included.
    void setWeightRange(int start, int end);
    bool checkInWeightRange(int draw) const { return StartNum <= draw && draw <= EndNum; }

    void encodeWithCoder(MVCoder* coder) override;
    void initWithCoder(MVCoder* coder) override;

private:
    int GameID = AdGameNone;
    std::string GamePackageID;
    int RecommendWeight = 0;
    int StartNum = 0;
    int EndNum = 0;
};

}  // namespace morvek
