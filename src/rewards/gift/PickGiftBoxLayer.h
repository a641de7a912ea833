#pragma once

#include "engine/scene/Layer.h"
#include "ui/delegates/PickGiftBoxLayerDelegate.h"

class GiftBoxSprite;

/// Three gift boxes over the dimmed game. The player picks one, once, and the layer closes.
class PickGiftBoxLayer : public engine::Layer {
public:
    static PickGiftBoxLayer* create() { return engine::make<PickGiftBoxLayer>(); }
    bool init() override;

    /// Both are refused while the entrance or the exit runs.
    void showInNode(engine::Node* parent, int zOrder);
    void dismiss();

    void giftBoxAction(int touchedIndex);
    /// Draws a box by weight and returns its index, or kNothingDrawn.
    int randomBonus();

    PickGiftBoxLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(PickGiftBoxLayerDelegate* newDelegate) { delegate = newDelegate; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }

private:
    void showActionDone();
    void dismissActionDone();

    engine::ColorLayer* shade = nullptr;
    std::vector<GiftBoxSprite*> boxes;
    PickGiftBoxLayerDelegate* delegate = nullptr;
    bool isShowing = false;
    bool isDismissing = false;
    bool didPick = false;
};
