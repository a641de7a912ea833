/*
 * Declares a card that holds one reward's type, amount and place in the row, so that the layer
 * showing it can also grant the reward from it.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "rewards/mystery/MysteryRewards.h"

/// One reward card of the mystery box. It starts face down.
class MySteryBoxProduct : public engine::Node {
public:
    static MySteryBoxProduct* create(MySteryBoxProductType type, int index, int rewardsNum) {
        return engine::make<MySteryBoxProduct>(type, index, rewardsNum);
    }
    using Node::init;
    bool init(MySteryBoxProductType type, int index, int amount);

    /// Flips it face up, in 0.3 s.
    void showProductAction();

    int getCardIndex() const { return cardIndex; }
    MySteryBoxProductType getProductType() const { return productType; }
    // Changes the stored type alone; the icon was chosen in init and stays. setRewardsNum likewise
    // leaves the printed amount as it was.
    void setProductType(MySteryBoxProductType type) { productType = type; }
    int getRewardsNum() const { return rewardsNum; }
    void setRewardsNum(int amount) { rewardsNum = amount; }

private:
    MySteryBoxProductType productType = MysteryProductGold;
    // Counts from 0; the layer also finds the matching counter by it.
    int cardIndex = 0;
    int rewardsNum = 0;
    engine::Sprite* cardFront = nullptr;
    engine::Sprite* cardBack = nullptr;
};
