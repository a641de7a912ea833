#pragma once

#include "engine/scene/Sprite.h"
#include "rewards/WeightedDraw.h"
#include "ui/kit/MVLabelSpriteFrame.h"

enum SpinBonusType : int { SpinBonusNone, SpinBonusGold, SpinBonusMagicFish };

/// One segment of the wheel: a prize with its odds, drawn as an icon with the amount below.
class SpinItem : public engine::Node, public Weighted {
public:
    /// `index` is the place on the wheel. A segment beyond the eighth has no prize.
    static SpinItem* create(unsigned index) { return engine::make<SpinItem>(index); }
    using Node::init;
    bool init(unsigned segment);

    std::string getIconFramName() const;
    /// Reports that this prize was won.
    void umengCount() const;

    engine::Size getVisiableSize() const { return visiableSize; }
    void setVisiableSize(engine::Size size) { visiableSize = size; }
    unsigned getIndex() const { return index; }
    void setIndex(unsigned segment) { index = segment; }
    int getBonusNumber() const { return bonusNumber; }
    void setBonusNumber(int amount) { bonusNumber = amount; }
    SpinBonusType getBonusType() const { return bonusType; }
    void setBonusType(SpinBonusType type) { bonusType = type; }
    engine::Sprite* getIconSprite() const { return iconSprite; }
    void setIconSprite(engine::Sprite* sprite) { iconSprite = sprite; }
    morvek::MVLabelSpriteFrame* getBonusLabel() const { return bonusLabel; }
    void setBonusLabel(morvek::MVLabelSpriteFrame* label) { bonusLabel = label; }
    const std::string& getUMengKey() const { return umengKey; }
    void setUMengKey(std::string key) { umengKey = std::move(key); }

private:
    void bonusFit();
    void initIconSprite();
    void initBonusLabel();

    engine::Size visiableSize;
    unsigned index = 0;
    int bonusNumber = 0;
    SpinBonusType bonusType = SpinBonusNone;
    engine::RefPtr<engine::Sprite> iconSprite;
    engine::RefPtr<morvek::MVLabelSpriteFrame> bonusLabel;
    std::string umengKey;
};
