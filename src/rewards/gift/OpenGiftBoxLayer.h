#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/ProgressBar.h"
#include "platform/ads/VideoAdObserver.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/LayerAlertBase.h"
#include "ui/kit/Pieces.h"

class VideoGiftBox;

/// The picked gift box opens and pays once: its coins, or twice as many for a video. Videos also fill a
/// row of five steps that the profile remembers, and the fifth pays a fixed prize. After paying, the
/// panel closes itself.
class OpenGiftBoxLayer : public LayerAlertBase, private morvek::VideoAdObserver {
public:
    static OpenGiftBoxLayer* create(int touchedIndex, int coins) {
        return engine::makeWith<OpenGiftBoxLayer>(&OpenGiftBoxLayer::initWithBonus, touchedIndex, coins);
    }
    bool initWithBonus(int pickedIndex, int bonus);

    /// Moves the gold counter clear of the banner.
    void adjustPosition();
    void closeButtonAction();
    /// What a video would pay.
    int getVideoRewardsNumber() const;

    /// The owner must not close the panel while it is locked or while its bar moves.
    bool getIsLock() const { return isLock; }
    void setIsLock(bool locked) { isLock = locked; }
    bool getDidStartUpdate() const { return didStartUpdate; }

    engine::Vec2 backgroundPosition() const override;
    int menuPriority() const override { return -269; }
    int layerPriority() const override { return -268; }

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;
    int layerOpacityValue() const override { return 216; }

private:
    enum class VideoState { Idle, Playing, Completed, CollectPressed };

    static void loadResources();
    static void unloadResources();
    static void report(const char* item);
    bool isRewardTaken() const { return collected || videoRewarded; }

    // The opening and the two rewards

    void startGiftBoxAnimateAction();
    void giftBoxOpenAction();
    void showGiftBoxOpening();

    void collectButtonAction();
    void checkShowPickGiftBoxRewards();
    void videoButtonAction();
    void videoAdsDidShow() override;
    void videoAdsCompleted() override;
    void videoAdsDidDismiss() override;
    void videoAdsDidCache() override;
    void offerAgain();
    void checkShowExtraCoins();

    void showGoldRewards(engine::Vec2 from);
    void updateGoldLable();
    void rewardsActionDone();

    // The bar

    void reloadCurrentPercentage();
    void checkCurrentProgress();
    void startUpdateProgress();
    void stopUpdateProgress();
    void updateProgress(float seconds);
    void refreshGiftBoxState();

    // The drawing, in OpenGiftBoxLayerView.cpp

    /// A point of the panel, `down` art pixels below its top.
    engine::Vec2 fromTop(float x, float down) const { return {x, belowTop(down).y}; }
    engine::Vec2 collectSlot() const;
    engine::Vec2 videoSlot() const;

    void buildView();
    void addProgressRow();
    void showGoldSprite();
    void showRewardsNode(engine::Vec2 box);

    void showWatchVideoText();
    void showAmazingSprite();
    void showDescriptionText();
    void hiddenWatchVideoText() { conceal(watchVideoText); }
    void hiddenAmazingSprite() { conceal(amazingSprite); }
    void hiddenDescriptionText();

    static engine::Node* videoNode(int amount, bool enabled);
    static engine::Node* collectNode(int amount, bool enabled);
    /// Chooses the video slot's face.
    void checkRefreshView();
    void showVideoButton();
    void showVideoUnableSprite();
    void showLoadingSprite();
    void showCollectButton();
    void showCollectUnableSprite();
    void hiddenVideoButton() { conceal(videoButton); }
    void hiddenVideoUnableSprite() { conceal(videoUnableNode); }
    void hiddenLoadingSprite() { conceal(loadingNode); }
    void hiddenCollectButton() { conceal(collectButton); }
    void hiddenCollectUnableSprite() { conceal(collectUnableNode); }

    int touchedIndex = 0;
    int coins = 0;
    /// The steps that were filled before this panel.
    int countAtOpen = 0;
    float targetPercentage = 0;
    bool didStartUpdate = false;
    VideoState videoState = VideoState::Idle;
    bool collected = false;
    bool videoRewarded = false;
    bool videoButtonReported = false;
    bool isLock = true;

    engine::Skeleton* boxArmature = nullptr;
    engine::Node* rewardsNode = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    std::vector<VideoGiftBox*> giftBoxes;
    engine::MenuItem* videoButton = nullptr;
    engine::MenuItem* collectButton = nullptr;
    engine::Node* videoUnableNode = nullptr;
    engine::Node* collectUnableNode = nullptr;
    engine::Node* loadingNode = nullptr;
    engine::Node* watchVideoText = nullptr;
    engine::Node* moreBoxText = nullptr;
    engine::Node* boxesLeftLabel = nullptr;
    engine::Node* amazingSprite = nullptr;
    GoldCounter* goldNode = nullptr;
};
