#pragma once

#include <optional>

#include "audio/GameSound.h"
#include "engine/input/Menu.h"
#include "platform/ads/VideoAdObserver.h"
#include "rewards/wheel/RefreshTimesLayer.h"
#include "rewards/wheel/SpinItem.h"
#include "rewards/wheel/SpinMotion.h"
#include "ui/kit/GoldCounter.h"

enum LuckySpinLayerSate : int { LuckySpinIdle, LuckySpinSpinning, LuckySpinWatchingVideo };

/// The daily wheel, shown over the main menu. A video watched to its end pays for a spin, and the
/// profile limits how many there are in a day and how soon one follows another.
///
/// LuckySpinLayer.cpp holds the rules, LuckySpinLayerViews.cpp what is drawn for each state, and
/// LuckySpinLayerSpin.cpp the spin with its prize.
class LuckySpinLayer : public engine::Layer, private morvek::VideoAdObserver {
public:
    static constexpr int kTag = 200;

    static LuckySpinLayer* create() { return engine::make<LuckySpinLayer>(); }
    bool init() override;

    /// Both are refused while the screen slides in or out; `dismiss` also during a video or a spin.
    void showInNode(engine::Node* parent, int zOrder, bool animated = true);
    void dismiss(bool animated = true);

    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }
    static void playEffect(GameSoundEffect effect) { playSound(effect); }

    /// The segment that a weighted draw picks, or kNothingDrawn.
    int randomBonus();

    LuckySpinLayerSate getCurrentState() const { return currentState; }
    void setCurrentState(LuckySpinLayerSate state) { currentState = state; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }
    bool getDidStartDailyBonusTimes() const { return didStartDailyBonusTimes; }
    void setDidStartDailyBonusTimes(bool started) { didStartDailyBonusTimes = started; }
    bool getDidStartWatchVideoTimes() const { return didStartWatchVideoTimes; }
    void setDidStartWatchVideoTimes(bool started) { didStartWatchVideoTimes = started; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Within `contentNode`.
    enum ZOrder { kHeaderZ = 1, kWheelZ, kHubZ, kMenuZ, kUnableZ, kPointerZ, kLightZ = 9, kPrizeZ, kAmountZ };

    static void report(const char* item);

    void showActionDone();
    void dismissActionDone();
    void closeButtonAction();

    // Whether a spin is on offer
    void checkRefreshView();
    static bool hasSpinsLeftToday();
    /// News from outside must not disturb a video, a spin or the countdown.
    bool mayRefreshUnasked() const { return currentState == LuckySpinIdle && !didStartWatchVideoTimes; }
    void startUpdateDailyBonus();
    void stopUpdateDailyBonus();
    void updateDailyBonusTimes();
    void startUpdateWatchVideoTimes();
    void stopUpdateWatchVideoTimes();
    void updateWatchVideoTimes();

    // The video
    void watchVideoButtonAction();
    void retryButtonAction();
    void videoAdsDidShow() override;
    void videoAdsCompleted() override;
    void videoAdsDidDismiss() override;
    void videoAdsDidCache() override;
    void didLoadServerTime() { videoAdsDidCache(); }
    void didLoadServerTimeFailed();

    // Views
    void buildScenery();
    void buildHeader();
    void buildWheel();
    void showGoldSprite();
    void showMagicFishSprite();
    void updateGoldNumbers();
    void updateMagicFishNumbers();
    float belowTop(float distance) const;
    engine::Vec2 hubPosition() const;

    /// The four faces of the wheel's hub; each hides the other three.
    void showSpinButton();
    void showRetryButton();
    void showLoadingSprite();
    void showSpinSprite();
    void clearHub();
    void hiddenSpinButton();
    void hiddenRetryButton();
    void hiddenLoadingSprite();
    void hiddenSpinSprite();

    void showSpinUnableSprite();
    void hiddenSpinUnalbleSprite();

    void showBottomNormal();
    void showBottomForTime();
    void renewBottomBar();

    // The spin
    void initBonusItems();
    void startSpinAction();
    void updateSpinRotation(float seconds);
    void stopSpinAction();
    static void grant(const SpinItem& prize);
    void celebrate(const SpinItem& prize);
    void bonusActionDone();

    engine::Size panelSize;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* houseSprite = nullptr;
    engine::ColorLayer* shadeLayer = nullptr;
    engine::Node* contentNode = nullptr;
    engine::Menu* menu = nullptr;
    GoldCounter* goldNode = nullptr;
    GoldCounter* fishNode = nullptr;

    engine::Node* wheelNode = nullptr;
    std::vector<SpinItem*> bonusItems;
    engine::MenuItem* spinButton = nullptr;
    engine::MenuItem* retryButton = nullptr;
    engine::Sprite* loadingSprite = nullptr;
    engine::Sprite* spinSprite = nullptr;
    engine::Node* unableNode = nullptr;
    engine::Sprite* bottomSprite = nullptr;
    RefreshTimesLayer* refreshTimesLayer = nullptr;

    LuckySpinLayerSate currentState = LuckySpinIdle;
    /// From the draw until the prize has landed.
    bool isSpinning = false;
    int bonusIndex = kNothingDrawn;
    std::optional<SpinMotion> motion;

    bool didCompleteVideo = false;
    bool didLogDisplayVideo = false;
    bool didLogPressVideo = false;
    bool didStartDailyBonusTimes = false;
    bool didStartWatchVideoTimes = false;
    bool isShowing = false;
    bool isDismissing = false;
};
