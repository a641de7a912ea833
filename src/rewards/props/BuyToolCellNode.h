#pragma once

#include "data/props/PropData.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "rewards/store/StoreArt.h"
#include "ui/kit/MVMenuItemSprite.h"

/// The sheet of the prop offer and its rows.
inline constexpr const char* kBuyToolsSheet = "Game/BuyToolsLayer";

/// One row of the prop offer: a pack, its price and its discount. The whole row is the button, and its
/// contents dim while it is held.
class BuyToolCellNode : public engine::Node, public morvek::MVMenuItemSpriteDelegte {
public:
    using Callback = engine::MenuItem::Callback;
    static constexpr int kPackCount = 3;

    /// Without a callback the row has no button.
    static BuyToolCellNode* create(int index, PropData* prop, Callback callback) {
        return engine::make<BuyToolCellNode>(index, prop, std::move(callback));
    }
    using Node::init;
    bool init(int index, PropData* prop, Callback callback);

    void lockAction();
    void unlockAction();
    static const char* bgImgName() { return kStoreRowFrame; }

    void MenuItemSpriteDelegte_Selected() override;
    void MenuItemSpriteDelegte_Unselected() override;

    int getCurrentIndex() const { return currentIndex; }
    void setCurrentIndex(int index) { currentIndex = index; }
    int getRewardsNum() const { return rewardsNum; }
    void setRewardsNum(int units) { rewardsNum = units; }
    /// In gold.
    int getMagicFishPrices() const { return magicFishPrices; }
    void setMagicFishPrices(int price) { magicFishPrices = price; }
    PropID getPropID() const { return propID; }
    void setPropID(PropID id) { propID = id; }
    PropData* getPropData() const { return propData; }
    void setPropData(PropData* prop) { propData = prop; }

private:
    void fishPartition();
    void fishNumPartition();
    void buyButtonPartition(Callback callback);
    void buyNodePartition();
    void showOffSprite(const char* caption);
    void selectedState(engine::Color color);

    int currentIndex = 0;
    int rewardsNum = 0;
    int magicFishPrices = 0;
    PropID propID{};
    engine::RefPtr<PropData> propData;
    engine::Menu* menu = nullptr;
    morvek::MVMenuItemSprite* buyButton = nullptr;
    engine::Sprite* priceTag = nullptr;
    morvek::MVLabelSpriteFrame* priceLabel = nullptr;
    engine::Sprite* priceCoin = nullptr;
    engine::Sprite* offBadge = nullptr;
    engine::Sprite* offText = nullptr;
    engine::Sprite* propIcon = nullptr;
    morvek::MVLabelSpriteFrame* countLabel = nullptr;
};
