#pragma once

#include "audio/GameSound.h"
#include "engine/input/Menu.h"

class ChallengeTipsLayerDelegate {
public:
    /// The panel stays open: it is meant to go with its scene.
    virtual void ChallengeTipsLayerDelegate_SureToChallenge(int row) = 0;

protected:
    ~ChallengeTipsLayerDelegate() = default;
};

/// Asks before a record is replayed, naming the stage and the price. The first offer is free, and
/// turning it down uses it up. The panel makes its entrance as soon as it is on the stage.
class ChallengeTipsLayer : public engine::Layer {
public:
    static ChallengeTipsLayer* createWithTagValue(int row, int stage, int cost) {
        return engine::makeWith<ChallengeTipsLayer>(&ChallengeTipsLayer::initWithTagValue, row, stage, cost);
    }
    bool initWithTagValue(int row, int stage, int cost);
    ~ChallengeTipsLayer() override;

    /// Refused while the entrance or the exit runs.
    void dismiss(bool animated = true);

    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }
    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }

    ChallengeTipsLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(ChallengeTipsLayerDelegate* newDelegate) { delegate = newDelegate; }
    engine::Menu* getMenu() const { return menu; }
    void setMenu(engine::Menu* newMenu) { menu = newMenu; }
    bool getNeedFreePlayOn() const { return needFreePlayOn; }
    void setNeedFreePlayOn(bool isFree) { needFreePlayOn = isFree; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }

private:
    void onEnter() override;
    void addTitle(int stage);
    engine::Node* buttonNode(int cost, bool isPressed) const;

    void closeButtonAction();
    void sureButtonAction(int row);
    void dismissActionDone();

    engine::ColorLayer* shade = nullptr;
    engine::Node* panel = nullptr;
    engine::RefPtr<engine::Menu> menu;
    ChallengeTipsLayerDelegate* delegate = nullptr;
    bool needFreePlayOn = false;
    bool isShowing = false;
    bool isDismissing = false;
};
