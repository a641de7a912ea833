/*
 * Declares the store's cell, a node that shows one coin pack and passes presses to a callback.
 * Creation fixes the slot, period and pack, builds the button and draws the contents; the store
 * then locks and unlocks the cell and finds it again by its slot. The setters only store values,
 * so a change to pack, slot or period appears when refreshCellState runs, and a new slot also
 * needs cellTypeFit before that.
 */
#pragma once

#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "rewards/store/CoinPackCatalogue.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/MVMenuItemSprite.h"

// Starts at 1, so zero is not a valid type.
enum StoreCellNodeType : int { StoreCellBlock = 1, StoreCellBar };

/// One coin pack in the store. The first two slots are blocks with a price button; the others are bars
/// that are a button as a whole.
class StoreCellNode : public engine::Node, public morvek::MVMenuItemSpriteDelegte {
public:
    using Callback = std::function<void(int slot)>;
    using Label = morvek::MVLabelSpriteFrame;

    /// Without a callback or a pack the cell has no button.
    static StoreCellNode* create(int slot, bool isNormal, Callback callback, CoinPack* pack) {
        return engine::makeWith<StoreCellNode>(&StoreCellNode::initWithPack, slot, isNormal,
                                               std::move(callback), pack);
    }
    bool initWithPack(int slot, bool isNormalPeriod, Callback callback, CoinPack* pack);

    void lockAction();
    void unlockAction();
    // Slots 0 and 1 become blocks, 2 and above bars. It reads currentIndex, so that must be set
    // first.
    void cellTypeFit() { cellType = currentIndex < 2 ? StoreCellBlock : StoreCellBar; }
    /// Draws price, coins and badge anew.
    void refreshCellState();
    int getCurrentFishNum() const { return coinPack ? coinPack->coinAmount : 0; }

    // Reached through the button's delegate, which buttonPartition sets for bars only.
    void MenuItemSpriteDelegte_Selected() override { selectedState(true); }
    void MenuItemSpriteDelegte_Unselected() override { selectedState(false); }

    bool getIsNormal() const { return isNormal; }
    void setIsNormal(bool value) { isNormal = value; }
    // The store finds a pressed cell by this value, so it must be unique among the cells shown.
    int getCurrentIndex() const { return currentIndex; }
    void setCurrentIndex(int value) { currentIndex = value; }
    StoreCellNodeType getCellType() const { return cellType; }
    void setCellType(StoreCellNodeType value) { cellType = value; }
    CoinPack* getCoinPack() const { return coinPack; }
    // The new pack is retained, but nothing is redrawn. Null is allowed: the count is then 0 and
    // no separate price is drawn.
    void setCoinPack(CoinPack* value) { coinPack = value; }
    engine::Menu* getMenu() const { return menu; }
    void setMenu(engine::Menu* value) { menu = value; }
    morvek::MVMenuItemSprite* getBuyMenuItem() const { return buyMenuItem; }
    void setBuyMenuItem(morvek::MVMenuItemSprite* value) { buyMenuItem = value; }
    engine::Sprite* getBuyNode() const { return buyNode; }
    void setBuyNode(engine::Sprite* value) { buyNode = value; }
    Label* getPriceLabel() const { return priceLabel; }
    void setPriceLabel(Label* value) { priceLabel = value; }
    engine::Sprite* getFishSprite() const { return fishSprite; }
    void setFishSprite(engine::Sprite* value) { fishSprite = value; }
    Label* getFishNumLabel() const { return fishNumLabel; }
    void setFishNumLabel(Label* value) { fishNumLabel = value; }
    engine::Sprite* getHotSprite() const { return hotSprite; }
    void setHotSprite(engine::Sprite* value) { hotSprite = value; }

private:
    void buttonPartition(Callback callback);
    void buyNodePartition();
    void fishPartition();
    void fishNumPartition();
    void hotSpritePartition();
    void selectedState(bool isSelected);

    /// A point given in art pixels from the top left.
    engine::Vec2 fromTop(engine::Vec2 point) const;

    // Affects slot 0's picture and badge and the place of the count on bars.
    bool isNormal = false;
    int currentIndex = 0;
    StoreCellNodeType cellType = StoreCellBar;
    // Shares ownership with the catalogue, so the pack outlives a reload that empties the
    // catalogue's list.
    engine::RefPtr<CoinPack> coinPack;
    // This and the button stay null when the cell was created without a callback or a pack.
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<morvek::MVMenuItemSprite> buyMenuItem;
    // Set only for bars with a pack, as is priceLabel.
    engine::RefPtr<engine::Sprite> buyNode;
    engine::RefPtr<Label> priceLabel;
    engine::RefPtr<engine::Sprite> fishSprite;
    engine::RefPtr<Label> fishNumLabel;
    // Null for bars, which carry no badge.
    engine::RefPtr<engine::Sprite> hotSprite;
};
