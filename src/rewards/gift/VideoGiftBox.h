#pragma once

#include "engine/scene/Sprite.h"

enum GiftBoxState : int { GiftBoxLocked = 1, GiftBoxJustEarned, GiftBoxEarned };

/// One step of the row that watched videos fill. The last is larger, and shows what it pays.
class VideoGiftBox : public engine::Node {
public:
    static constexpr int kSteps = 5;
    static constexpr int kLastStepCoins = 20;

    static VideoGiftBox* create(int index, GiftBoxState state) {
        return engine::makeWith<VideoGiftBox>(&VideoGiftBox::initWithIndex, index, state);
    }
    bool initWithIndex(int step, GiftBoxState state);

    void showNormalSprite();
    void showLockedSprite();
    void hiddenNormalSprite() { normalSprite->setVisible(false); }
    void hiddenLockedSprite() { lockedSprite->setVisible(false); }
    /// Both are for a box that has just been earned: a turn of light, and its coins above it.
    void showLineLight();
    void showRewardsNode();

    int getIndex() const { return index; }
    void setIndex(int step) { index = step; }
    GiftBoxState getBoxState() const { return boxState; }
    void setBoxState(GiftBoxState state) { boxState = state; }
    int getRewardsNumber() const { return rewardsNumber; }
    void setRewardsNumber(int coins) { rewardsNumber = coins; }

private:
    bool isLast() const { return index == kSteps - 1; }
    void addBadge();

    engine::Sprite* normalSprite = nullptr;
    engine::Sprite* lockedSprite = nullptr;
    int index = 0;
    GiftBoxState boxState = GiftBoxLocked;
    int rewardsNumber = 0;
    engine::Sprite* lineLight = nullptr;
    engine::Node* rewardsNode = nullptr;
};
