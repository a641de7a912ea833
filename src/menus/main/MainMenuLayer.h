#pragma once

#include "menus/guide/GuideLayer.h"
#include "menus/main/NewUserLayer.h"
#include "menus/settings/SettingLayer.h"
#include "ui/kit/MVAlertLayer.h"
#include "ui/kit/MVLabelSpriteFrame.h"

/// The hub of the game: it starts and continues games, leads to the records, and opens the settings, the
/// store and the rewards over itself. Every visit builds a new one.
///
/// MainMenuLayerView.cpp builds and animates the screen, MainMenuLayerDialogs.cpp has the dialogs and the
/// back key, and MainMenuLayer.cpp the visit itself and the ways out.
class MainMenuLayer : public morvek::MVAdLayer,
                      public morvek::MVAlertLayerDelegate,
                      public GuideLayerDelegate,
                      public SettingLayerDelegate,
                      public NewUserLayerDelgate {
public:
    /// An interstitial that is asked for gives way to the welcome gift and to the guides.
    static engine::Scene* scene(bool showInterstitial) {
        return engine::Scene::create(engine::make<MainMenuLayer>(showInterstitial));
    }

    using MVAdLayer::init;
    bool init(bool showInterstitial);

    /// Until the entrance has gone far enough for the buttons to work.
    bool getIsShowingItems() const { return isShowingItems; }

    bool onBackKey(engine::KeyPhase phase) override;

    void alertLayerDidPressedButtonIndex(morvek::MVAlertLayer* alert, int index) override;
    void settingLayerRateUsButtonAction() override;
    void settingLayerLanguageItemAction() override;
    void newUserLayerCollectGoldAction(engine::Vec2 from) override;
    void guideLayer_HistoryRecordItemAction() override;
    void guideLayer_LuckySpinItemAction() override;
    void guideLayer_MysteryBoxItemAction() override;

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void willChangeToAdUI() override { followBanner(); }
    void willChangeToNormalUI() override { followBanner(); }

private:
    enum Tag {
        kRateUsTag = 102,
        kNewGameQuestionTag = 103,
        kNewUserTag = 202,
        kLanguageTag = 209,
    };
    enum ZOrder {
        kSkyZ,
        kSceneryZ,
        kTitleZ,
        kMenuZ,
        kSettingZ,
        kLuckySpinZ,
        kLanguageZ = kLuckySpinZ,
        kNewUserZ,
        kMysteryBoxZ,
        kCoinsZ = kMysteryBoxZ,
        kMysteryBoxLockZ,
    };

    // The visit
    void loadResources();
    void unloadResources();
    void didShowItems();
    void updateTime();
    void checkShowVideoIcon();
    void videoAdsDidDismiss() { videoIconShown = false; }
    void checkeShowMysteryBox(bool atOnce);
    void needCheckMysteryBox();
    static bool hasUnfinishedGame();
    static bool hasRecords();
    static GuideType dueGuide();

    // The ways out
    void newGameAction();
    void continueGameAction();
    void historyRecordAction();
    void startNewGame();
    void goingToGameLayer();
    void goingtoHistoryRecordLayer();

    // The screen
    void addScenery();
    void addHighScoreBoard();
    void addLargeButtons();
    void addSmallButtons();
    void showBottomStorItem();
    void showMysteryBox(bool atOnce);
    void showMysteryBoxLock(bool atOnce);
    void showVideoNotificationSprite();
    /// Sends one new cloud after another across the sky, each kept in the field `cloud`.
    void showCloud(engine::Sprite*& cloud);
    /// What fades in after the scenery has come; a button that has not been built is null.
    std::vector<engine::Node*> foreground() const;
    void showAllItems();
    /// Returns the seconds until all has faded.
    float dismissItems();
    void followBanner();
    void goldNumDidChanged();
    void didGetMagicFish() { goldNumDidChanged(); }
    void rateUsLayerDidRate();
    void languageLayerDidDismiss();

    // The dialogs
    void storeItemAction();
    void settingButtonAction();
    void luckySpinButtonAction();
    void mysteryBoxButtonAction();
    void mysteryBoxLockButtonAction();
    void showLuckySpinLayer();
    void showMysteryBoxLayer();
    void showMysteryBoxLockLayer();
    void askAboutNewGame();
    void showNewUserLayer();
    void goldRewardsActionDone();
    void showGuideLayer(GuideType type);
    void adjustDialogsToBanner();
    /// False when nothing is open.
    bool backOutOfDialog();

    engine::Sprite* highScoreBoard = nullptr;
    engine::Sprite* highScoreTitle = nullptr;
    morvek::MVLabelSpriteFrame* highScoreLabel = nullptr;
    engine::Sprite* logo = nullptr;

    engine::Menu* menu = nullptr;
    engine::MenuItem* newGameItem = nullptr;
    engine::MenuItem* continueItem = nullptr;
    engine::MenuItem* myRecordItem = nullptr;
    engine::MenuItem* goldItem = nullptr;
    morvek::MVLabelSpriteFrame* goldLabel = nullptr;
    engine::MenuItem* settingItem = nullptr;
    engine::MenuItem* storeItem = nullptr;
    engine::MenuItem* luckySpinItem = nullptr;
    engine::Sprite* videoRedPoint = nullptr;
    engine::MenuItem* mysteryBoxItem = nullptr;
    engine::MenuItem* mysteryBoxLockItem = nullptr;

    engine::Sprite* star1 = nullptr;
    engine::Sprite* star2 = nullptr;
    engine::Sprite* star3 = nullptr;
    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    engine::Sprite* moon = nullptr;
    engine::Sprite* house = nullptr;
    engine::Sprite* mainLight = nullptr;

    bool shouldShowInterstitialAd = false;
    bool guidesAllowed = true;
    bool isShowingItems = true;
    bool isLeaving = false;
    bool videoIconShown = false;
};
