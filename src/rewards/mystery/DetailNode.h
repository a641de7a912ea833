#pragma once

#include "rewards/mystery/MysteryRewards.h"
#include "ui/kit/GoldCounter.h"

/// A counter above the mystery box: the player's holding of one kind of reward. It keeps the number
/// it was made with until it is told to update.
class DetailNode : public GoldCounter {
public:
    static DetailNode* createWithType(MySteryBoxProductType type) {
        return engine::makeWith<DetailNode>(&DetailNode::initWithType, type);
    }
    bool initWithType(MySteryBoxProductType type);

    /// Shows the present holding, with a pulse.
    void updateProductNum();

    MySteryBoxProductType getProductType() const { return productType; }
    void setProductType(MySteryBoxProductType type) { productType = type; }
    int getProductDisplayNum() const { return productDisplayNum; }
    void setProductDisplayNum(int holding) { productDisplayNum = holding; }
    int getProductTargetNum() const { return productTargetNum; }
    void setProductTargetNum(int holding) { productTargetNum = holding; }
    float getIconWidth() const { return iconWidth; }
    void setIconWidth(float width) { iconWidth = width; }

private:
    MySteryBoxProductType productType = MysteryProductGold;
    int productDisplayNum = 0;
    int productTargetNum = 0;
    float iconWidth = 0;
};
