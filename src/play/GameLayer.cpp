/*
 * Builds the play scene, lays the board and keeps the layout in step with the banner. init makes
 * the display, the bar and a locked board; the first onEnter then slides the display in and starts
 * the stage. Touches go to the board, whose lock and unlock calls come back here and are passed to
 * the display and the bar.
 */
#include "play/GameLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "foundation/textures/MVResourcesManager.h"
#include "platform/ads/MVAdController.h"
#include "play/panels/AlertLayer.h"
#include "rewards/RewardNotifications.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/props/BuyToolsLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "Game/GameLayer/Game";
constexpr const char* kTextSheet = "Game/GameLayer/GameText";
constexpr const char* kBackground = "Game/GameBG.webp";
constexpr float kSweepInterval = 3;
constexpr float kMusicVolume = 0.2f;

}  // namespace

bool GameLayer::init() {
    gameData = profile().getCurrentGame();
    // Without a current game the layer stops here, before any child exists.
    if (!gameData) return false;
    profile().setCurLevel(gameData->getStage());
    loadResources();

    addChild(backdrop(kBackground));

    topInfoLayer = TopInfoLayer::create(gameData);
    topInfoLayer->setDelegate(this);
    place(topInfoLayer, topInfoOffScreen(), kTopInfoZ);

    bottomLayer = place(BottomLayer::create(gameData), center(), kBarZ);
    bottomLayer->setDelegate(this);

    // Comes after the display is made, because starLayerDidLock uses topInfoLayer without a null
    // check.
    layBoard();

    setTouchEnabled(true);
    setBackKeyEnabled(true);
    schedule("sweep", kSweepInterval, [](float) { updateCheckRemoveTexture(); });
    return true;
}

void GameLayer::loadResources() {
    loadSheet(kSheet);
    loadSheet(kCommonSheet);
    loadSheet(languageSheet(kTextSheet));
    loadSheet("Game/ScoreNumber");
    loadSheet("MainMenu/Store/PriceNumber");
}

void GameLayer::unloadResources() {
    // The flag makes a second call do nothing. The common sheet and the two number sheets are not
    // unloaded here.
    if (std::exchange(didUnloadResources, true)) return;
    unloadSheet(languageSheet(kTextSheet));
    unloadSheet(kSheet);
    TextureCache::remove(kBackground);
}

void GameLayer::updateCheckRemoveTexture() {
    MVResourcesManager::sharedDataSource()->removeUnUsedSpineTexture();
}

void GameLayer::stopParticle(ParticleSystem* particles) {
    particles->stopEmitting();
    removeSender(particles);
}

void GameLayer::onEnter() {
    MVAdLayer::onEnter();
    showTopBanner();
    observe(kNotificationDidGetMagicFish, [this] { didGetMagicFish(); });
    observe(kNotificationDidPurchaseProduct, [this] { didGetMagicFish(); });
    observe(NotificationPropIsUnlcok, [this](Ref* propNumber) { didPropIsUnlock(propNumber); });
    observe(kNotificationCheckMysteryBox, [this] { mysteryBoxLayerDismissDone(); });
    // The layer can be entered again. The banner and the observers above are set up at each entry,
    // but the music, the slide-in and the stage start belong to the first one, or the stage would
    // begin anew.
    if (std::exchange(didEnterStage, true)) return;

    GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, kMusicVolume);
    showTopItems();
    bottomLayer->showBottomAction();
    showStageStart();
}

void GameLayer::onEnterFinished() {
    MVAdLayer::onEnterFinished();
    // Ads are requested only when none is ready.
    if (!MVAdController::isInterstitialLevelBeginAdAvailable())
        MVAdController::prepareInterstitialLevelBeginAd();
    if (!MVAdController::isVideoAdAvailable()) MVAdController::prepareVideos();
}

// The banner

void GameLayer::willChangeToAdUI() {
    showTopItems();
    showItems();
}

void GameLayer::showTopItems() {
    // Once the scene is leaving, a banner change must not slide the display back in.
    if (isLeaving) return;
    const float top = height() - topInset();
    // Ends a slide that is still running, so that two moves do not pull the display to different
    // places.
    topInfoLayer->stopAllActions();
    // The target is the centre of the display, half its height below the usable top. With a height
    // of 960, an inset of 50 and a display 100 high, that is 860.
    topInfoLayer->run(
        ease(easing::exponentialOut, moveTo(0.8f, {width() / 2, top - topInfoLayer->height() / 2})));
}

// Looks each dialog up by its tag, so those that are not open are skipped.
void GameLayer::showItems() {
    if (auto* offer = childByTag<BuyToolsLayer>(kBuyToolsTag)) offer->adjutstPosition();
    if (auto* store = childByTag<StoreAlertLayer>(kStoreTag)) store->adjustPosition();
    if (auto* alert = childByTag<AlertLayer>(kAlertTag)) alert->adjustPosition();
    if (auto* gift = childByTag<OpenGiftBoxLayer>(kOpenGiftTag)) gift->adjustPosition();
    if (auto* guide = childByTag<GuideToolsLayer>(kGuideToolsTag)) guide->adjustPosition();
    if (bottomLayer) bottomLayer->adjustTopPosition();
}

// The board

void GameLayer::layBoard() {
    // The old board goes first, since starLayer can refer to just one.
    removeBoard();
    starLayer = place(StarLayer::create(gameData), artPoint(2, isBarRaised() ? 182 : 139), kBoardZ,
                      anchors::kBottomLeft);
    starLayer->setStarLayerDelegate(this);
    // Locked after the delegate is set; otherwise the display and the bar would not hear of the
    // lock.
    starLayer->starLayerLock();
}

void GameLayer::removeBoard() {
    if (!starLayer) return;
    // Detached first, so the outgoing board cannot call back into this layer. The exchange clears
    // starLayer before removeChild runs, which leaves no dangling pointer during the removal.
    starLayer->setStarLayerDelegate(nullptr);
    removeChild(std::exchange(starLayer, nullptr));
}

void GameLayer::starLayerDidLock() {
    topInfoLayer->layerIsLock();
    // The bar may already be gone, as bottomLayerDidDismiss clears the pointer.
    if (bottomLayer) bottomLayer->layerIsLock();
}

void GameLayer::starLayerDidUnlock() {
    topInfoLayer->layerIsUnlock();
    if (bottomLayer) bottomLayer->layerIsUnlock();
}

bool GameLayer::onTouchBegan(const Touch& touch) {
    // The touch is converted to the board's own coordinates. It is claimed even when there is no
    // board.
    if (starLayer) starLayer->touchAtPosition(starLayer->toLocal(touch.location));
    return true;
}
