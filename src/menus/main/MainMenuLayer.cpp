/*
 * Runs a visit to the main menu from loading to leaving. init() builds the screen with its
 * foreground invisible and the menu disabled; onEnterFinished() starts the fade-in and settles
 * whether a gift, a guide or an interstitial is due; didShowItems() then lets the player in. A
 * tick each second refreshes timed state and the video mark. Both ways out call unloadResources()
 * before replacing the scene, and isLeaving holds back guides and the mark meanwhile.
 */
#include "menus/main/MainMenuLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/GameAnimationHelper.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/textures/MVResourcesManager.h"
#include "menus/main/MenuFaces.h"
#include "menus/rate/RateUsLayer.h"
#include "menus/records/HistoryRecordLayer.h"
#include "menus/settings/LanguageLayer.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVAdController.h"
#include "platform/ads/MVVideoAdCallback.h"
#include "play/GameLayer.h"
#include "rewards/RewardNotifications.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kTick = "updateTime";

}  // namespace

bool MainMenuLayer::init(bool showInterstitial) {
    loadResources();
    shouldShowInterstitialAd = showInterstitial;
    profile().startNewDayIfDue();

    addScenery();
    addHighScoreBoard();
    menu = place(Menu::create(), {}, kMenuZ);
    addLargeButtons();
    addSmallButtons();
    checkeShowMysteryBox(false);
    for (Node* item : foreground()) {
        if (item) item->setOpacity(0);
    }
    showCloud(cloud1);
    showCloud(cloud2);
    showCloud(cloud3);

    menu->setEnabled(false);
    setBackKeyEnabled(true);
    schedule(kTick, 1, [this](float) { updateTime(); });
    return true;
}

void MainMenuLayer::loadResources() {
    loadSheet(kMainMenuSheet);
    loadSheet(kCommonSheet);
    loadSheet("Game/ScoreNumber");
    GameAnimationHelper::sharedInstance()->loadArmatureFileInfo(ArmatureMysteryBox);
}

void MainMenuLayer::unloadResources() {
    // The tick ends first, as the layer may live on through a scene transition and must not update
    // a screen whose pictures are released.
    unschedule(kTick);
    unloadSheet(kMainMenuSheet);
    TextureCache::remove(kMainLightPicture);
    GameAnimationHelper::sharedInstance()->unloadArmatureFileInfo(ArmatureMysteryBox);
}

void MainMenuLayer::onEnter() {
    MVAdLayer::onEnter();
    showTopBanner();
    GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, 0.7f);

    observe(kNotificationDidPurchaseProduct, [this] { didGetMagicFish(); });
    observe(kNotificationDidGetMagicFish, [this] { goldNumDidChanged(); });
    observe(NotificationDidRateUs, [this] { rateUsLayerDidRate(); });
    observe(NotificationLanguageLayerDidDismiss, [this] { languageLayerDidDismiss(); });
    // Clears videoIconShown, so that a later tick may put the mark up again.
    observe(kNotificationVideoAdsDidDismiss, [this] { videoAdsDidDismiss(); });
    observe(kNotificationCheckMysteryBox, [this] { needCheckMysteryBox(); });
}

void MainMenuLayer::onEnterFinished() {
    MVAdLayer::onEnterFinished();
    showAllItems();
    // The first two guides come before the buttons show; all else waits until they have faded in.
    const GuideType guide = dueGuide();
    after(guide == GuideRecordsButton || guide == GuideLuckySpin ? 1 : 2, [this] { didShowItems(); });

    // Where the consent rules do not apply, consent is recorded without asking.
    if (!MVGameCommon::isGDPRCountry()) profile().setDidPrivacyPolicyAccept(true);

    const bool isGiftDue = !profile().getDidRewardsGoldOfNewUser();
    if (isGiftDue) {
        // The welcome gift takes the whole visit: didShowItems() checks this flag and then shows
        // no guide.
        guidesAllowed = false;
        showNewUserLayer();
    }
    if (isGiftDue || guide != GuideNone) shouldShowInterstitialAd = false;
    if (shouldShowInterstitialAd) MVAdController::showInterstitialAd();

    appInfo().setIsFirstLaunch(false);
    if (!MVAdController::isVideoAdAvailable()) MVAdController::prepareVideos();
}

void MainMenuLayer::didShowItems() {
    // The due guide is asked for again, not carried over from onEnterFinished(), since the profile
    // may have changed during the delay.
    if (guidesAllowed && !isLeaving) showGuideLayer(dueGuide());
    menu->setEnabled(true);
    isShowingItems = false;
}

bool MainMenuLayer::hasUnfinishedGame() {
    const MVGameData* game = profile().getCurrentGame();
    return game && !game->getIsGameOver();
}

bool MainMenuLayer::hasRecords() { return !profile().getHistoryRecordArray()->empty(); }

// The order is the priority, and one guide is due at a time. A player without records skips the
// first check and gets the lucky spin guide, until that one is done too.
GuideType MainMenuLayer::dueGuide() {
    if (!profile().getDidGuideHistoryRecord() && hasRecords()) return GuideRecordsButton;
    if (!profile().getDidGuideRoulett()) return GuideLuckySpin;
    if (!profile().getDidGuideMysteryBox() && !profile().getDidGainMysteryBox()) return GuideMysteryBox;
    return GuideNone;
}

void MainMenuLayer::updateTime() {
    if (profile().canChangeStateShowSpecialScale()) {
        profile().setSpecialScaleTimes();
        profile().setDidNeedChangeStoreData(true);
    }
    checkShowVideoIcon();
    MVResourcesManager::sharedDataSource()->removeUnUsedSpineTexture();
}

void MainMenuLayer::checkShowVideoIcon() {
    if (isShowingItems || isLeaving) return;
    const bool maySpin = profile().checkCanWatchingAdsOfDailyBonus();
    if (maySpin && videoIconShown) return;

    if (maySpin && MVAdController::isVideoAdAvailable()) {
        showVideoNotificationSprite();
        videoIconShown = true;
    } else if (videoRedPoint) {
        videoRedPoint->setVisible(false);
    }
}

void MainMenuLayer::checkeShowMysteryBox(bool atOnce) {
    if (hasUnfinishedGame()) {
        // The level for the box only rises: a stored 7 stays 7 at stage 5 and becomes 9 at stage
        // 9.
        profile().setLevelForMysteryBox(
            std::max(profile().getLevelForMysteryBox(), profile().getCurrentGame()->getStage()));
    }
    // Has to run before the check below, as a refill can decide whether the box or its lock is
    // shown.
    profile().refillMysteryBoxIfDue(profile().getLevelForMysteryBox());

    if (profile().getDidGainMysteryBox()) {
        showMysteryBoxLock(atOnce);
    } else {
        showMysteryBox(atOnce);
    }
}

void MainMenuLayer::needCheckMysteryBox() {
    GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, 0.5f);
    checkeShowMysteryBox(true);
    goldNumDidChanged();
    showTopBanner();
}

void MainMenuLayer::newGameAction() {
    playSound(EffectButton);
    if (hasUnfinishedGame()) {
        // The running game would be lost, so the answer comes back through
        // alertLayerDidPressedButtonIndex() and nothing is changed until then.
        askAboutNewGame();
        return;
    }
    // A game that was lost just before the application was closed has not been filed yet.
    profile().saveHistoryRecordData();
    // A second tap during the fade would otherwise start another game.
    menu->setEnabled(false);
    after(dismissItems(), [this] { startNewGame(); });
}

void MainMenuLayer::alertLayerDidPressedButtonIndex(MVAlertLayer* alert, int index) {
    // Any other answer, or an alert with another tag, leaves the unfinished game as it is.
    if (index != MVAlertLayer::kYes || alert->tag() != kNewGameQuestionTag) return;
    isLeaving = true;
    profile().saveHistoryRecordData();
    after(0, [this] { startNewGame(); });
}

void MainMenuLayer::startNewGame() {
    MVGameData* game = MVGameData::create();
    // The reset precedes getDdaTier(), so that the cats of the new game are made with the fresh
    // difficulty.
    profile().resetGameDifficultyProfileForNewGame();
    profile().setDidPlayOnGame(false);
    game->createCatsWithDDA(profile().getDdaTier(), game->getStage(), 0);
    // The game scene is created without being handed a game, so the new one must be in the profile
    // before the change. Continuing relies on the one already there.
    profile().setCurrentGame(game);
    goingToGameLayer();
}

void MainMenuLayer::continueGameAction() {
    playSound(EffectButton);
    if (!hasUnfinishedGame()) return;
    menu->setEnabled(false);
    after(dismissItems(), [this] { goingToGameLayer(); });
}

void MainMenuLayer::goingToGameLayer() {
    unloadResources();
    Director::shared().replaceScene(GameLayer::scene());
}

void MainMenuLayer::historyRecordAction() {
    playSound(EffectButton);
    goingtoHistoryRecordLayer();
}

void MainMenuLayer::goingtoHistoryRecordLayer() {
    // Checked before anything is released, so without records the menu simply stays usable.
    if (!hasRecords()) return;
    isLeaving = true;
    unloadResources();
    Director::shared().replaceScene(HistoryRecordLayer::scene(), 0.5f);
}
