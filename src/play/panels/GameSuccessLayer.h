#pragma once

#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "platform/ads/VideoAdObserver.h"
#include "play/panels/AlertLayerDelegate.h"

class MenuItemNormalSprite;
class ScoreLabel;

/// Celebrates a passed stage: it counts the score up, names the next stage and its target, and brings
/// a cup and a crown for a new best. Its owner removes it when the one button has been pressed.
class GameSuccessLayer : public engine::Layer, private morvek::VideoAdObserver {
public:
    static GameSuccessLayer* create(int score, int nextStage, int nextTarget) {
        return engine::make<GameSuccessLayer>(score, nextStage, nextTarget);
    }
    using Layer::init;
    bool init(int passedScore, int nextStage, int nextTarget);
    ~GameSuccessLayer() override { unloadResources(); }

    static void loadResources();
    static void unloadResources();

    /// Takes the news of a best score from the profile, so that it is celebrated once.
    void showInNode(engine::Node* parent, int z, int tag);
    void layerIsLock() { menu->setEnabled(false); }
    void layerUnlock() { menu->setEnabled(true); }

    // For a reward on this panel; it offers none at present.

    static void checkRefreshView();
    /// Showers gold on the counter at the top of the screen.
    void showGoldAction();
    void showVideoItem() {}
    void hiddenVideoItem() {}
    void showLoadingSprite() {}
    void hiddenLoadingSprite() {}
    void videoAdsCompletedAction() {}
    void gotoNextLevelAction() {}

    AlertLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(AlertLayerDelegate* newDelegate) { delegate = newDelegate; }
    /// The size of the picture, not of the window.
    engine::Size getVisibleSize() const { return visibleSize; }
    void setVisibleSize(engine::Size size) { visibleSize = size; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool isAnimating() const { return isShowing || isDismissing; }
    /// On the panel's middle line, `pixels` below its top.
    engine::Vec2 fromTop(float pixels) const;
    /// Returns the number.
    engine::Node* addRow(float pixels, const char* title, int value, const char* glyphs, float spacing);

    void bounceIn();
    void showNewBestAction();
    void showCrownSprite();
    void showBonusLight();
    void showWinFlower();
    void updateScore();
    void showNextLevelItem();
    void didShowActionDone();
    void nextLevelItemAction();

    // Someone else's video never locks the button.
    void videoAdsDidShow() override { videoState = VideoState::Running; }
    void videoAdsCompleted() override;
    void videoAdsDidDismiss() override { videoState = VideoState::Idle; }
    void videoAdsDidCache() override {}

    engine::ColorLayer* shade = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Node* bgNode = nullptr;
    ScoreLabel* scoreLabel = nullptr;
    engine::Menu* menu = nullptr;
    MenuItemNormalSprite* nextItem = nullptr;
    engine::Sprite* crownSprite = nullptr;
    int score = 0;
    VideoState videoState = VideoState::Idle;
    AlertLayerDelegate* delegate = nullptr;
    engine::Size visibleSize;
    bool isShowing = false;
    bool isDismissing = false;
};
