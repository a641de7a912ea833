#pragma once

#include "platform/ads/VideoAdObserver.h"
#include "rewards/store/StoreCellNode.h"
#include "ui/kit/GoldCounter.h"

/// The coin store: the packs of the present period, a few free coins for a video, and the countdown of
/// a sale. It is modal, and its owner closes it on the back key. The owner holds the common sheet.
class StoreAlertLayer : public engine::Layer, private morvek::VideoAdObserver {
public:
    /// Its tag and its z order in the owner.
    static constexpr int kTag = 1000;

    /// `from` names the opening screen to analytics; without it, nothing is reported.
    static StoreAlertLayer* create(const std::string& from = {}) {
        return engine::makeWith<StoreAlertLayer>(&StoreAlertLayer::initWithSource, from);
    }
    bool initWithSource(const std::string& from);

    /// Both are refused while an entrance or an exit runs, and dismissing while coins fly.
    void showInNode(engine::Node* node);
    void dismiss();
    /// For the owner to call when the banner comes or goes.
    void adjustPosition();

    void layerIsLock();
    void layerIsUnLock();
    void setStoreNodeIsLock(bool lock);

    void startUpdateTimes();
    void stopUpdateTimes();
    void startVideoUpdateTimes();
    void stopVideoUpdateTimes();
    /// Rebuilds the packs if the period has changed.
    void updateViewData();
    void updateGoldLable();

    void hiddenVideoAdsButton();
    void hiddenVideoAdsButtonUnable();
    void hiddenLoading();
    void hiddenGoldSprite() { goldSprite->setVisible(false); }
    /// Opens the offer wall. No button leads here at present.
    void freeAction();

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

private:
    enum VideoState { kVideoIdle, kVideoPaying, kVideoStarted };
    enum Z { kContentZ = 1, kSaleTimeZ, kControlsZ, kNoticeZ, kCoinsZ = 10 };

    static morvek::MVLabelSpriteFrame* timeNumber(const std::string& text);
    static std::string countdownText(double seconds);

    /// A point of the panel, in art pixels from its top; without `x`, in its middle.
    engine::Vec2 fromTop(float y) const;
    engine::Vec2 fromTop(float x, float y) const;
    void report(const char* action) const;

    // StoreAlertLayer.cpp: the panel, its packs and the sale

    void initGoldSprite();
    void productNodePart();
    void bottomPart();
    void timeNodePart();
    void checkCanChangeSpeicalSaleState();
    void updateTimes();
    void updateProductNode();
    void storeAction(int slot);
    void showGoldRewardsAction(bool isForPack);
    void goldRewardsActionDone();
    void closeAction();
    void didShow();
    void didDismiss();

    // StoreAlertLayerVideo.cpp: the free coins

    void showVideoAdsNode();
    void checkShowVideoAdsView();
    void showVideoAdsButton();
    void showLoading();
    void showVideoAdsButtonUnable();
    void videoUpdateTimes();
    void showVideoPlayLimit();
    void videoPlayLimitActionDone();
    void videoAdsAction();
    void videoAdsDidShow() override;
    void videoAdsCompleted() override;
    void videoAdsDidDismiss() override;
    void videoAdsDidCache() override;

    engine::ColorLayer* shadeLayer = nullptr;
    engine::Node* bgNode = nullptr;
    engine::Menu* menu = nullptr;
    GoldCounter* goldSprite = nullptr;
    engine::Node* productNode = nullptr;
    std::vector<StoreCellNode*> cellArray;

    engine::Sprite* bottomSprite = nullptr;
    engine::Node* timeNode = nullptr;
    morvek::MVLabelSpriteFrame* timeLabel = nullptr;

    engine::Node* videoAdsNode = nullptr;
    morvek::MVMenuItemSprite* videoAdsButton = nullptr;
    engine::Node* videoAdsButtonUnable = nullptr;
    morvek::MVLabelSpriteFrame* videoTimeLabel = nullptr;
    engine::Node* loadingNode = nullptr;
    engine::Sprite* videoPlayLimitSprite = nullptr;

    std::string fromString;
    std::string textSheet;
    VideoState videoState = kVideoIdle;
    bool isShowing = false;
    bool isDismissing = false;
    bool isLock = false;
    bool isUpdatingTimes = false;
    bool isUpdatingVideoTimes = false;
    bool didRewardVideo = false;
    bool didReportVideoDisplay = false;
};
