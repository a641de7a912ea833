/*
 * Declares the panel that sells a prop for gold. It owns its rows through counted references and
 * reports purchases and store requests to a delegate it does not own.
 */
#pragma once

#include "rewards/props/BuyToolCellNode.h"
#include "ui/delegates/BuyToolsLayerDelegate.h"
#include "ui/kit/LayerAlertBase.h"

struct PropKind;

/// Sells one prop for gold, in packs of one, three and nine.
class BuyToolsLayer : public LayerAlertBase {
public:
    using Cells = std::vector<engine::RefPtr<BuyToolCellNode>>;

    static BuyToolsLayer* create(PropID id) { return engine::make<BuyToolsLayer>(id); }
    using LayerAlertBase::init;
    bool init(PropID id);

    /// Keeps the gold counter below the ad banner.
    void adjutstPosition();
    void updateGoldLabel();
    // Stops the rows only; the close and shop buttons keep working.
    void cellNodeLock();

    engine::Vec2 backgroundPosition() const override;
    int menuPriority() const override { return -998; }
    int layerPriority() const override { return -997; }

    const Cells& getCellNodeArray() const { return cellNodeArray; }
    // Replaces the list that purchases and locking use, without adding or removing nodes on the
    // panel.
    void setCellNodeArray(Cells cells) { cellNodeArray = std::move(cells); }
    BuyToolsLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(BuyToolsLayerDelegate* newDelegate) { delegate = newDelegate; }
    PropID getCurPropID() const { return curPropID; }
    // Changes which prop later purchases credit; the title, rows and prices already built stay the
    // same.
    void setCurPropID(PropID id) { curPropID = id; }

protected:
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;
    void onEnter() override;
    void onExit() override;

private:
    static void loadResources();
    static void unloadResources();

    void showButtons();
    // Gives the y of the shop button for a wanted height above the panel, limited by the room
    // there.
    float shopButtonY(float abovePanel) const;
    void showProp(const PropKind& kind, engine::Node* titleBar);
    void showPacks();

    void buyCellButtonAction(int index);
    void shopButtonAction();
    void closeButtonAction();
    void didGetMagicFish() { updateGoldLabel(); }

    Cells cellNodeArray;
    // A plain pointer, checked for null before use. Whoever sets it must clear it before the
    // delegate is destroyed.
    BuyToolsLayerDelegate* delegate = nullptr;
    engine::MenuItem* shopButton = nullptr;
    morvek::MVLabelSpriteFrame* goldLabel = nullptr;
    PropID curPropID{};
};
