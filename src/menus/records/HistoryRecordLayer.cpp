/*
 * Lists the player's five best games and turns a tap on one into continuing it, a visit to the
 * store or a paid replay. The sorted array built during init ties it together: a row number is an
 * index into it and travels through the confirmation panel and back to this layer as its delegate.
 * Both ways into play end in goingToGameLayer, which, like the way home, must first pass
 * beginLeaving, so only one scene change starts. The profile's guide flag makes the first replay
 * free.
 */
#include "menus/records/HistoryRecordLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "foundation/resolution/MVResolutionHelper.h"
#include "menus/main/MainMenuLayer.h"
#include "menus/records/RecordArt.h"
#include "menus/records/RecordCellNode.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/GameLayer.h"
#include "rewards/RewardNotifications.h"
#include "rewards/store/StoreAlertLayer.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kRows = 5;
constexpr int kConfirmationTag = 100;
constexpr int kShadeOpacity = 180;
constexpr float kFadeTime = 0.5f;

enum ZOrder { kSceneryZ = 0, kTableZ = 2, kControlsZ = 4, kConfirmationZ = 10 };

/// The profile's record of `game`, if it has one. After a restart the last game exists twice, as the current
/// one and as its record, and filing keeps only one of the two; replaying the other would double it.
MVGameData* filedVersionOf(MVGameData* game) {
    for (MVGameData* record : profile().records()) {
        if (record->isEqualToGameData(game)) return record;
    }
    // A game that has no record is replayed itself.
    return game;
}

}  // namespace

bool HistoryRecordLayer::init() {
    for (const char* sheet : {kRecordsSheet, kCommonSheet, "MainMenu/Store/PriceNumber"}) loadSheet(sheet);
    addScenery();
    menu = place(Menu::create(), {}, kControlsZ, anchors::kBottomLeft);

    // The table reads the array while its rows are built, so the array must be complete first.
    sortUserRecordData();
    recordTablePartition();
    addBottomBar();
    magicFishPart();

    // Only a tap on its row ends the guide, so without a row it would hold the player for good.
    if (!profile().getDidGuideHistoryRecord() && !historyRecordArray.empty()) showGuideLayer();
    setBackKeyEnabled(true);
    return true;
}

void HistoryRecordLayer::onEnter() {
    MVAdLayer::onEnter();
    showTopBanner();
    for (const char* goldChanged : {kNotificationDidGetMagicFish, kNotificationDidPurchaseProduct}) {
        observe(goldChanged, [this] { didGetMagicFish(); });
    }
    after(1, [this] { didShowItems(); });
}

// The current game joins the list only with a score above zero and if no record equals it, so that
// it does not appear twice. With records down to 600, a current game of 700 pushes the last of
// five out, while one of 600 sorts behind its equal and is cut. Without a current game the
// comparison is never run.
void HistoryRecordLayer::sortUserRecordData() {
    const std::vector<MVGameData*> records = profile().records();
    Games games(records.begin(), records.end());

    MVGameData* current = profile().getCurrentGame();
    const auto isCurrent = [current](MVGameData* game) { return game->isEqualToGameData(current); };
    if (current && current->getScore() > 0 && std::ranges::none_of(games, isCurrent))
        games.push_back(current);
    sortData(games);
    if (games.size() > kRows) games.resize(kRows);
    setHistoryRecordArray(std::move(games));
}

void HistoryRecordLayer::sortData(Games& games) {
    // Stable, so that the current game has to beat a record to displace it.
    std::ranges::stable_sort(games, std::greater{}, [](MVGameData* game) { return game->getScore(); });
}

// Null stands for an empty row: with three games, rows 3 and 4 have none. Callers have to check
// for it.
MVGameData* HistoryRecordLayer::gameInRow(int row) const {
    return row >= 0 && row < std::ssize(historyRecordArray) ? historyRecordArray[row].get() : nullptr;
}

int HistoryRecordLayer::getCurrentDdaTier() { return profile().getDdaTier(); }

void HistoryRecordLayer::addScenery() {
    place(sweptBackdrop("MainMenu/MainMenuBG.webp"), center(), kSceneryZ);
    Sprite* houses =
        place(sweptBackdrop("MainMenu/HouseBG.webp"), {width() / 2, 0}, kSceneryZ, anchors::kBottom);
    houses->setScale(MVResolutionHelper::getBackgroundContentScale());
    // Shares its z order with the scenery and is added last, so that it darkens both pictures.
    addChild(ColorLayer::create(kBlack, kShadeOpacity), kSceneryZ);
}

void HistoryRecordLayer::recordTablePartition() {
    Node* table = place(group(artSize(604, 846)), center(), kTableZ);
    const auto [width, top] = table->contentSize();

    Sprite* title =
        stacked(frameSprite("CommonResource/titleBG.png"), captionSprite("HistoryRecordLayer/title"),
                artPoint(0, MVLanguageHelper::isChinese() ? 24 : 21));
    table->place(title, {width / 2, top}, 1, anchors::kTop);

    // Every row gets a cell, with or without a game. Measured from the table's foot, the centres
    // run from 613 for row 0 down to 53 for row 4.
    for (int row = 0; row < kRows; ++row) {
        auto* cell = RecordCellNode::create(
            gameInRow(row), row, [this](int tapped) { replayButtonAction(tapped); }, false);
        table->place(cell, {width / 2, top - art(233 + 140 * row)}, 1);
    }

    const auto addRope = [table](float x) {
        return table->place(frameSprite("HistoryRecordLayer/cellLine.png"), {x, table->height() - art(162)},
                            0, anchors::kTop);
    };
    addRope(art(40));
    // The same picture serves for both sides, turned over for the right one.
    addRope(width - art(40))->setFlipAngle(180);
}

void HistoryRecordLayer::addBottomBar() {
    bottomBarSprite = place(sweptBackdrop("Game/AlertLayerBG.pvr.ccz"), {width() / 2, art(150, 180, 216)},
                            kTableZ, anchors::kTop);
    place(captionSprite("HistoryRecordLayer/tips"), {width() / 2, art(61, 81, 81)}, kControlsZ, {0.4f, 0.5f});

    constexpr const char* kHome = "CommonResource/backHome.png";
    MenuItem* homeItem = MVMenuItemSprite::createWithNormal(frameSprite(kHome), dimmed(frameSprite(kHome)),
                                                            [this] { backHomeButtonAction(); });
    menu->place(homeItem, {art(69), art(55, 75, 90)}, 1);
}

void HistoryRecordLayer::magicFishPart() {
    MenuItem* item = MVMenuItemSprite::createWithFace(magicFishNode, [this] { magicFishButtonAction(); });
    magicFishItem = menu->place(item, {width() - art(120), magicFishY()}, 4);
    magicFishLabel = addStoreNumber(magicFishItem, profile().getGoldNumber());
}

Node* HistoryRecordLayer::magicFishNode() { return storeNode(); }

// Measured from the top edge and lowered by the banner's height, so that the gold counter stays
// clear of the banner. The value is worked out anew at each call.
float HistoryRecordLayer::magicFishY() const { return height() - art(94, 94, 120) - bannerHeight(); }

// Brings the gold counter to the height that now applies, keeping its x, and lets an open store
// panel adjust as well.
void HistoryRecordLayer::showAllItems() {
    // A move that is still under way would add to this one.
    magicFishItem->stopAllActions();
    magicFishItem->run(moveTo(0.5f, {magicFishItem->x(), magicFishY()}));
    if (auto* store = childByTag<StoreAlertLayer>(StoreAlertLayer::kTag)) store->adjustPosition();
}

void HistoryRecordLayer::updateMagicFishData() {
    magicFishLabel->setString(std::to_string(profile().getGoldNumber()));
}

// The tag is how the guide's own action and the back key find the layer again.
void HistoryRecordLayer::showGuideLayer() {
    dialogByTag<GuideLayer>(this, GuideLayer::kTag, [this] {
        GuideLayer* guide = GuideLayer::createWithType(GuideFirstRecord);
        guide->historyRecordCellNode(historyRecordArray);
        guide->setDelegate(this);
        guide->showInNode(this);
        return guide;
    });
}

void HistoryRecordLayer::showStoreLayer() {
    dialogByTag<StoreAlertLayer>(this, StoreAlertLayer::kTag, [this] {
        StoreAlertLayer* store = StoreAlertLayer::create("MyRecords");
        store->showInNode(this);
        return store;
    });
}

void HistoryRecordLayer::showChallengeTipsLayer(int row, int stage, int cost) {
    // The arguments are captured by reference, so this builder may only run during the call and
    // must not be stored.
    dialogByTag<ChallengeTipsLayer>(this, kConfirmationTag, [&] {
        auto* confirmation = ChallengeTipsLayer::createWithTagValue(row, stage, cost);
        // Set before the panel is placed, so that the delegate is there by the time the panel
        // enters the stage.
        confirmation->setDelegate(this);
        return place(confirmation, {}, kConfirmationZ, anchors::kBottomLeft);
    });
}

void HistoryRecordLayer::backHomeButtonAction() {
    playSound(EffectButton);
    goingToHomeScene();
}

void HistoryRecordLayer::magicFishButtonAction() {
    playSound(EffectButton);
    showStoreLayer();
}

// An unfinished game goes on at no cost. A finished one needs its price in full: at a price of 50,
// a player with 40 is sent to the store, and one with exactly 50 gets the confirmation.
void HistoryRecordLayer::replayButtonAction(int row) {
    MVGameData* game = gameInRow(row);
    if (!game) return;

    if (!game->getIsGameOver()) {
        continueGame(game);
    } else if (profile().getGoldNumber() < game->getMagicFishForRecord()) {
        showStoreLayer();
    } else {
        showChallengeTipsLayer(row, game->getStage(), game->getMagicFishForRecord());
    }
}

// The guide always stands for the top row. No gold is compared here, because the first replay is
// free. For a finished game the guide flag stays unset at this point: the confirmation reads it to
// show the free badge, and accepting or declining sets it later. Continuing an unfinished game has
// no confirmation, so the flag is set directly.
void HistoryRecordLayer::guideLayer_HistoryRecordItemAction() {
    MVGameData* best = gameInRow(0);
    if (!best) return;

    if (best->getIsGameOver()) {
        if (auto* guide = childByTag<GuideLayer>(GuideLayer::kTag)) guide->dismiss();
        showChallengeTipsLayer(0, best->getStage(), best->getMagicFishForRecord());
    } else {
        profile().setDidGuideHistoryRecord(true);
        continueGame(best);
    }
}

void HistoryRecordLayer::ChallengeTipsLayerDelegate_SureToChallenge(int row) {
    MVGameData* game = gameInRow(row);
    // The confirmation stays open after a tap, so a second one can arrive during the fade;
    // isLeaving then keeps the price from being charged again.
    if (!game || !game->getIsGameOver() || isLeaving) return;

    // The game that the replay displaces keeps its place among the records.
    profile().saveHistoryRecordData();

    // An unset flag means that this replay is the free one. It must be read before it is set
    // below, or the free replay would cost gold too.
    if (profile().getDidGuideHistoryRecord()) {
        const int cost = game->getMagicFishForRecord();
        MVFirebaseHelper::firebaseSpendVirtualCurrency(GoldForReplay, cost);
        profile().addGoldNumber(-cost);
        updateMagicFishData();
    }
    profile().setDidGuideHistoryRecord(true);
    // Looked up only after the records have been saved, because filing settles which copy remains.
    goingToGameScene(filedVersionOf(game));
}

void HistoryRecordLayer::continueGame(MVGameData* game) {
    // Checked before the profile is touched, so that a tap during the fade cannot exchange the
    // current game under the scene that is opening.
    if (isLeaving) return;
    profile().setCurrentGame(game);
    goingToGameLayer();
}

void HistoryRecordLayer::goingToGameScene(MVGameData* game) {
    game->setPlayOnNum(0);
    // The old score is copied first, while the game still holds it; the return to the beginning
    // comes after.
    game->setReplayOfRawScore(game->getScore());
    game->setIsChallengeGame(true);
    game->setEmotionalStrength(0);
    game->backToBeginGameState(game->getReplayDdaTier());

    profile().setCurrentGame(game);
    profile().setDidPlayOnGame(false);
    profile().setUnableExceptCurGame();
    goingToGameLayer();
}

// The exchange sets the flag and tells its former value in one step: the first caller gets true
// and releases the sheet, and any later one gets false and must do nothing more.
bool HistoryRecordLayer::beginLeaving() {
    if (std::exchange(isLeaving, true)) return false;
    unloadSheet(kRecordsSheet);
    return true;
}

void HistoryRecordLayer::goingToGameLayer() {
    if (!beginLeaving()) return;
    if (const MVGameData* game = profile().getCurrentGame();
        game && profile().getLevelForMysteryBox() < game->getStage()) {
        profile().setLevelForMysteryBox(game->getStage());
        profile().setNeedCheckMysteryBox(true);
    }
    Director::shared().replaceScene(GameLayer::scene(), kFadeTime);
}

void HistoryRecordLayer::goingToHomeScene() {
    if (beginLeaving()) Director::shared().replaceScene(MainMenuLayer::scene(false), kFadeTime);
}

// Closes the uppermost thing first: an open store, then the confirmation, and only with neither of
// them the screen itself. Acting on the key's down phase alone keeps one press from closing two
// things. Every path returns true, including those that ignore the key.
bool HistoryRecordLayer::onBackKey(KeyPhase phase) {
    if (phase != KeyPhase::Down || !areItemsShown || isLeaving) return true;
    // The guide cannot be left with the back key; it ends by way of its row.
    if (childByTag<GuideLayer>(GuideLayer::kTag)) return true;

    if (auto* store = childByTag<StoreAlertLayer>(StoreAlertLayer::kTag)) {
        store->dismiss();
    } else if (auto* confirmation = childByTag<ChallengeTipsLayer>(kConfirmationTag)) {
        confirmation->dismiss();
    } else {
        goingToHomeScene();
    }
    return true;
}
