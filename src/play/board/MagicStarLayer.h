#pragma once

#include <vector>

#include "data/game/StarData.h"
#include "engine/input/Menu.h"

class MagicStarLayerDelegate {
public:
    virtual ~MagicStarLayerDelegate() = default;

    /// The exit has ended, and the picker is about to remove itself.
    virtual void magicStarLayerDidDismiss() = 0;
    /// A new colour was chosen. `cell` holds the cat's column and row.
    virtual void magicStarLayerTouch(const engine::Vec2& cell, StarValue colour) = 0;
    virtual void magicStarLayerShowBuyToolsLayer() = 0;
};

/// The magic fish's colour picker: a row of five cats that points at the cat to be changed. It swallows every
/// touch that reaches it, and takes one choice.
class MagicStarLayer : public engine::Layer {
public:
    /// `tileCentre` is in world coordinates.
    static MagicStarLayer* create(StarData* cell, engine::Vec2 tileCentre) {
        return engine::make<MagicStarLayer>(cell, tileCentre);
    }

    using Layer::init;
    bool init(StarData* cell, engine::Vec2 tileCentre);

    MagicStarLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(MagicStarLayerDelegate* newDelegate) {
        if (newDelegate) delegate = newDelegate;
    }
    engine::Menu* getMenu() const { return menu; }
    void setMenu(engine::Menu* newMenu) { menu = newMenu; }
    /// The owner's mark on a picker that is shown for the tutorial. It is layerIslock that stops a choice.
    bool getIsLock() const { return isLock; }
    void setIsLock(bool locked) { isLock = locked; }

    void showInNode(engine::Node* parent);
    /// May cut the entrance short.
    void dismiss();
    void layerIslock() { menu->setEnabled(false); }
    void adjustPosition(engine::Vec2 position);

    /// Dims all cats but the red one.
    void selectedRedCatAction();
    void setAllCatsColor(bool dark);
    void fishStoreAction();

private:
    void addColorButton(StarValue colour);
    void showArrowSprite(float x, bool below);
    void magicStarSelected(engine::MenuItem* button);
    void showForbiddenMark(engine::Vec2 position);
    void didShow() { isShowing = false; }
    void didDismiss();

    bool isShowing = false;
    bool isDismissing = false;
    engine::RefPtr<engine::Menu> menu;
    bool isLock = false;
    engine::Node* backgroundNode = nullptr;
    engine::RefPtr<StarData> starData;
    MagicStarLayerDelegate* delegate = nullptr;
    engine::MenuItem* chosenButton = nullptr;
    engine::Node* arrowSprite = nullptr;
    /// Each is tagged with its colour.
    std::vector<engine::MenuItem*> colorButtons;
};
