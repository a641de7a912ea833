#pragma once

#include "data/game/MVGameData.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "platform/ads/VideoAdObserver.h"
#include "play/panels/AlertLayerDelegate.h"
#include "ui/kit/MVLabelSpriteFrame.h"

/// Offers a continue, or "play-on", after a missed target: for gold, the first time for nothing, and
/// once in a stage for a video. It makes its entrance when it is added and only reports the choice.
class AlertLayer : public engine::Layer, private morvek::VideoAdObserver {
public:
    static AlertLayer* createWithGame(MVGameData* game) {
        return engine::makeWith<AlertLayer>(&AlertLayer::initWithGame, game);
    }
    bool initWithGame(MVGameData* lostGame);

    static void loadResources();
    static void unloadResources();

    /// Refused while the entrance or the exit runs.
    void dismiss(bool animated = true);
    /// Gives the game up, as the close button does, but without its sound.
    void keybackDismiss();

    void updateGoldNumbers();
    /// Moves the gold counter clear of the banner.
    void adjustPosition();
    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }

    /// The middle of the continue button, in the world.
    engine::Vec2 getPlayOnPosition() const { return continueItem->worldPosition(); }
    /// The stage, or from 21 on its band of stages, for analytics.
    std::string getUmengPalyOnKey() const;

    AlertLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(AlertLayerDelegate* newDelegate) { delegate = newDelegate; }
    int getLevel() const { return level; }
    void setLevel(int stage) { level = stage; }
    MVGameData* getGame() const { return game; }
    void setGame(MVGameData* newGame) { game = newGame; }
    engine::Node* getGoldNode() const { return goldNode; }
    void setGoldNode(engine::Node* node) { goldNode = node; }
    morvek::MVLabelSpriteFrame* getGoldLabel() const { return goldLabel; }
    void setGoldLabel(morvek::MVLabelSpriteFrame* label) { goldLabel = label; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }
    bool getDidShowVideoPlayOn() const { return didShowVideoPlayOn; }
    void setDidShowVideoPlayOn(bool offers) { didShowVideoPlayOn = offers; }
    bool getDidVideoCompleted() const { return didVideoCompleted; }
    void setDidVideoCompleted(bool completed) { didVideoCompleted = completed; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool isAnimating() const { return isShowing || isDismissing; }
    /// On the panel's middle line, `pixels` below its top.
    engine::Vec2 fromTop(float pixels) const;
    engine::Vec2 goldPosition() const;

    engine::Node* scoreRow() const;
    engine::Node* buttonNode() const;
    void showGoldSprite();
    void showVideoItemSprite();
    void hiddenVideoItemSprite();
    void showLoadingSprite();
    void hiddenLoadingSprite();
    void checkRefreshView();

    void showAction();
    void showActionDone();
    void dismissActionDone();

    void closeBtnAction();
    void continueGameAction();
    void videoPlayOnAction();

    /// Only the alert's own button starts its video: the store, which opens over it, shows videos too.
    void videoAdsDidShow() override {}
    void videoAdsCompleted() override;
    void videoAdsCompletedAction();
    void videoAdsDidDismiss() override;
    void videoAdsDidCache() override { checkRefreshView(); }

    engine::Size visibleSize;
    engine::ColorLayer* shade = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Node* bgNode = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItem* continueItem = nullptr;
    engine::MenuItem* videoItem = nullptr;
    engine::Node* loadingSprite = nullptr;
    VideoState videoState = VideoState::Idle;
    bool didSendVideoPress = false;
    bool didSendVideoDisplay = false;
    AlertLayerDelegate* delegate = nullptr;
    int level = 0;
    engine::RefPtr<MVGameData> game;
    engine::RefPtr<engine::Node> goldNode;
    engine::RefPtr<morvek::MVLabelSpriteFrame> goldLabel;
    bool isShowing = false;
    bool isDismissing = false;
    bool didShowVideoPlayOn = false;
    bool didVideoCompleted = false;
};
