#pragma once

#include "engine/core/Text.h"
#include "engine/input/Menu.h"
#include "rewards/WeightedDraw.h"

/// One of the three boxes to pick from. It is also a candidate of the draw, and the bonus that it
/// stands for there has nothing to do with which box is tapped.
class GiftBoxSprite : public engine::Node, public Weighted {
public:
    using Callback = std::function<void(int index)>;

    static GiftBoxSprite* createWithNormal(Callback onTap, int index) {
        return engine::makeWith<GiftBoxSprite>(&GiftBoxSprite::initWithNormal, std::move(onTap), index);
    }
    bool initWithNormal(Callback onTap, int index);

    /// Takes bonus and weight from the box's index and from how long the player has played.
    void bonusFit();
    void giftBoxIsLock() { menu->setEnabled(false); }
    void giftBosIsUnlock() { menu->setEnabled(true); }

    static std::string getKeyForIndex(int index) { return engine::format("Gift_%d", index); }
    std::string getKey() const { return getKeyForIndex(indexID); }

    int getIndexID() const { return indexID; }
    void setIndexID(int index) { indexID = index; }
    int getBonusNum() const { return bonusNum; }
    void setBonusNum(int coins) { bonusNum = coins; }
    /// On the box that was drawn: the one that was tapped.
    int getTouchedIndex() const { return touchedIndex; }
    void setTouchedIndex(int index) { touchedIndex = index; }

private:
    engine::Menu* menu = nullptr;
    int indexID = 0;
    int bonusNum = 0;
    int touchedIndex = 0;
};
