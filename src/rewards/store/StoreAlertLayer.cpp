/*
 * Builds the store panel, moves it in and out, sells packs, and follows the sale's countdown. A
 * press on a cell comes to storeAction, which credits the profile at once; then the layer locks,
 * coins fly, and goldRewardsActionDone updates the counter and unlocks. A one-second tick watches
 * the end of the sale. When the profile's change flag is set, updateViewData clears it and
 * rebuilds the cells. The isShowing, isDismissing and isLock flags decide whether the dialog may
 * be closed, and the free-coins row shares the same lock and reward path.
 */
#include "rewards/store/StoreAlertLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/CoinFlight.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "foundation/util/Saturate.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVUmengHelper.h"
#include "rewards/RewardNotifications.h"
#include "rewards/store/StoreArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/Store/Store";
constexpr const char* kSaleTick = "saleTick";
constexpr int kShadeOpacity = 210;
constexpr int kBannerMoveTag = 1;

/// The cells' container, and their centres from its top left, in art pixels.
constexpr Size kShelf{620, 682};
// The first two centres lie side by side and the other three are stacked in the middle below them.
// The length of this array also caps how many slots productNodePart fills.
constexpr Vec2 kSlots[] = {{153, 147}, {467, 147}, {310, 378}, {310, 495}, {310, 612}};

// The panel's centre is the window's middle, lowered by the given drop while a banner ad is
// showing.
float panelY(float dropForBanner) {
    return windowSize().height / 2 - (MVAdController::isDisplayingBannerAd() ? dropForBanner : 0);
}

}  // namespace

bool StoreAlertLayer::initWithSource(const std::string& from) {
    fromString = from;
    textSheet = languageSheet("MainMenu/Store/StoreText");
    loadSheet(kSheet);
    loadSheet(kPriceSheet);
    loadSheet(textSheet);

    shadeLayer = clearShade();
    addChild(shadeLayer);
    bgNode = place(panelOn(sweptBackdrop(kStorePanelPicture)), {width() / 2, panelY(art(65, 41, 41))});
    // Comes before the packs and the countdown are built, so that they read the profile after any
    // change of sale state.
    checkCanChangeSpeicalSaleState();

    bgNode->place(frameSprite("StoreText/Title.png"), fromTop(MVLanguageHelper::isChinese() ? 0 : 5),
                  kControlsZ, {0.5f, 0.45f});
    initGoldSprite();
    menu = Menu::create();
    bgNode->addChild(menu, kControlsZ);
    menu->place(MVMenuItemSprite::createWithFace([] { return frameSprite("Store/Close.png"); },
                                                 [this] { closeAction(); }),
                {bgNode->width() - art(40), bgNode->height() - art(30)});

    // The menu has to exist by now, because showVideoAdsNode may put its button into it.
    productNodePart();
    showVideoAdsNode();
    bottomPart();
    startUpdateTimes();
    setTouchEnabled(true);
    return true;
}

MVLabelSpriteFrame* StoreAlertLayer::timeNumber(const std::string& text) {
    return MVLabelSpriteFrame::create(text, "Store/Number/T", "MainMenu/Store/Store.pvr.ccz");
}

std::string StoreAlertLayer::countdownText(double seconds) {
    // Time that has run out reads as zero. 3725 seconds give 01.02.05; hours are not wrapped into
    // days, so 90000 seconds give 25.00.00.
    const int whole = std::max(0, saturate<int>(seconds));
    return format("%.2d.%.2d.%.2d", whole / 3600, whole / 60 % 60, whole % 60);
}

Vec2 StoreAlertLayer::fromTop(float y) const { return {bgNode->width() / 2, bgNode->height() - art(y)}; }

Vec2 StoreAlertLayer::fromTop(float x, float y) const { return {art(x), bgNode->height() - art(y)}; }

void StoreAlertLayer::report(const char* action) const {
    if (!fromString.empty()) MVUmengHelper::event("Shop", {{action, fromString}});
}

// Coming and going

void StoreAlertLayer::showInNode(Node* node) {
    if (isShowing || isDismissing || !node) return;
    isShowing = true;
    setPosition({});
    node->addChild(this, kTag, kTag);
    shadeLayer->run(fadeTo(0.5f, kShadeOpacity));
    popIn(bgNode);
    // Runs as long as the shade's fade. Until didShow clears isShowing, dismiss is refused.
    after(0.5f, [this] { didShow(); });
}

void StoreAlertLayer::didShow() {
    isShowing = false;
    shadeLayer->setOpacity(kShadeOpacity);
}

void StoreAlertLayer::closeAction() {
    playSound(EffectButton);
    dismiss();
}

void StoreAlertLayer::dismiss() {
    if (isShowing || isDismissing || isLock) return;
    isDismissing = true;
    // Disables the layer's menu for the exit, so that no button in it can be pressed while the
    // panel leaves.
    layerIsLock();
    shadeLayer->run(fadeOut(0.3f));
    popOut(bgNode);
    after(0.3f, [this] { didDismiss(); });
}

void StoreAlertLayer::didDismiss() {
    isDismissing = false;
    // A video that completed during the exit has paid, and its coins will never land.
    if (videoState == kVideoPaying) Notifications::post(kNotificationDidGetMagicFish);
    unloadSheet(kSheet);
    unloadSheet(textSheet);
    // Comes last, since the parent may hold the final reference to this layer.
    removeFromParent();
}

void StoreAlertLayer::adjustPosition() {
    // Ends a move still running from an earlier banner change, so that two moves never pull the
    // panel at once.
    bgNode->stopAction(kBannerMoveTag);
    bgNode->run(moveTo(0.3f, {bgNode->x(), panelY(art(41))}), kBannerMoveTag);
}

void StoreAlertLayer::onEnter() {
    Layer::onEnter();
    observeVideoAds(this);
}

void StoreAlertLayer::onEnterFinished() {
    Layer::onEnterFinished();
    report("Display");
    // Picks up a change flagged while the layer was being built or was out of the scene.
    updateViewData();
}

void StoreAlertLayer::onExit() {
    // Undoes the registration made in onEnter, so that video events stop reaching a layer that has
    // left the scene.
    stopObserving();
    Layer::onExit();
}

void StoreAlertLayer::layerIsLock() {
    menu->setEnabled(false);
    isLock = true;
}

void StoreAlertLayer::layerIsUnLock() {
    menu->setEnabled(true);
    isLock = false;
}

void StoreAlertLayer::setStoreNodeIsLock(bool lock) {
    // Each cell has a menu of its own, which layerIsLock does not reach; a full lock needs both
    // calls.
    for (StoreCellNode* cell : cellArray) lock ? cell->lockAction() : cell->unlockAction();
}

// Packs and gold

void StoreAlertLayer::initGoldSprite() {
    discard(goldSprite);
    goldSprite = bgNode->place(GoldCounter::create(profile().getGoldNumber()),
                               {bgNode->width() - art(60), bgNode->height() + art(96, 106, 117)}, kContentZ);
}

// The profile is credited before the coins fly, so the counter shows the old amount until this is
// called at the end of the flight.
void StoreAlertLayer::updateGoldLable() { goldSprite->setAmount(profile().getGoldNumber()); }

void StoreAlertLayer::productNodePart() {
    discard(productNode);
    cellArray.clear();
    productNode =
        bgNode->place(group(artSize(kShelf.width, kShelf.height)), fromTop(78), kContentZ, anchors::kTop);

    const CoinPackCatalogue* catalogue = CoinPackCatalogue::sharedCatalogue();
    const bool isNormal = profile().getIsNormalStrore();
    // The count covers the packs of both periods and serves only as an upper bound: ten packs give
    // five slots, three packs give slots 0 to 2.
    const int slots = static_cast<int>(std::min(catalogue->getAllPacks().size(), std::size(kSlots)));
    for (int slot = 0; slot < slots; ++slot) {
        CoinPack* pack = catalogue->packFor(slot, !isNormal);
        // A slot without a pack for this period stays empty, so a position in cellArray need not
        // equal the slot number.
        if (!pack) continue;
        auto* cell = StoreCellNode::create(
            slot, isNormal, [this](int chosen) { storeAction(chosen); }, pack);
        // The slot centres count down from the top while nodes count up from the bottom: 147
        // becomes 682 - 147 = 535.
        cellArray.push_back(
            productNode->place(cell, artPoint(kSlots[slot].x, kShelf.height - kSlots[slot].y), 1));
    }
}

void StoreAlertLayer::storeAction(int slot) {
    // Searched by slot number, because skipped slots shift the positions in cellArray. A press
    // during a lock is dropped here as well.
    const auto cell = std::ranges::find(cellArray, slot, &StoreCellNode::getCurrentIndex);
    if (isLock || cell == cellArray.end()) return;
    const std::string packId = (*cell)->getCoinPack()->packId;
    // The coins are in the profile once choosePack returns true. What follows is only display, so
    // closing the store early could not lose them.
    if (packId.empty() || !CoinPackCatalogue::sharedCatalogue()->choosePack(packId)) return;

    layerIsLock();
    setStoreNodeIsLock(true);
    after(0.1f, [this] { showGoldRewardsAction(true); });
}

void StoreAlertLayer::showGoldRewardsAction(bool isForPack) {
    // Locked here too, because a completed video arrives directly, without passing through
    // storeAction.
    layerIsLock();
    setStoreNodeIsLock(true);
    // Coins for a pack start from the middle of the panel, those for a video from the left of the
    // free-coins row.
    flyCoins(bgNode, isForPack ? bgNode->center() : fromTop(80, 816), goldSprite->iconPosition(), kCoinsZ,
             {.coins = 10, .interval = 0.08f, .flightTime = 1.2f});
    after(1.6f, [this] { goldRewardsActionDone(); });
}

void StoreAlertLayer::goldRewardsActionDone() {
    layerIsUnLock();
    setStoreNodeIsLock(false);
    updateGoldLable();
    checkShowVideoAdsView();
    // Leaves kVideoPaying, so that didDismiss does not post the notification below a second time.
    videoState = kVideoIdle;
    Notifications::post(kNotificationDidGetMagicFish);
}

// The sale

void StoreAlertLayer::bottomPart() {
    if (profile().getIsNormalStrore()) return;
    discard(bottomSprite);
    bottomSprite = bgNode->place(frameSprite("Store/BottomBG.png"), fromTop(914), kContentZ, {0.5f, 0.65f});
    timeNodePart();
}

void StoreAlertLayer::timeNodePart() {
    discard(timeLabel, timeNode);
    Sprite* clock = frameSprite("Store/clock.png");
    Sprite* caption = frameSprite("StoreText/time.png");
    Sprite* well = frameSprite("Store/timeBG.png");
    const float left = clock->width() - art(6);

    timeNode = group({left + std::max(caption->width(), well->width()), clock->height()});
    timeNode->place(clock, {0, timeNode->height() / 2}, 1, anchors::kLeft);
    timeNode->place(caption, {left, timeNode->height()}, 1, anchors::kTopLeft);
    // With a clock 60 wide, a column 100 wide and art(6) equal to 6, left is 54 and the group 154
    // wide. The well's centre is then (60 + 154) / 2 - 6 = 101, just left of the column's middle
    // at 104.
    timeNode->place(well, {(clock->width() + timeNode->width()) / 2 - art(6), 0}, 1, anchors::kBottom);
    timeLabel =
        well->place(timeNumber(countdownText(profile().getSpecialSaleTimes() - Clock::current().now())),
                    well->center(), 3, {0.5f, 0.52f});
    bgNode->place(timeNode, fromTop(920), kSaleTimeZ);
}

void StoreAlertLayer::startUpdateTimes() {
    // Repeated calls keep a single tick. The flag is set before updateTimes runs, since that can
    // lead back here through updateViewData.
    if (std::exchange(isUpdatingTimes, true)) return;
    schedule(kSaleTick, 1, [this](float) { updateTimes(); });
    updateTimes();
}

void StoreAlertLayer::stopUpdateTimes() {
    unschedule(kSaleTick);
    isUpdatingTimes = false;
    if (timeLabel) timeLabel->setString(countdownText(0));
}

void StoreAlertLayer::updateTimes() {
    const double left = profile().getSpecialSaleTimes() - Clock::current().now();
    if (left <= 0) {
        // Stopping clears the flag, so that a rebuild in the updateViewData call below can start
        // the tick again.
        stopUpdateTimes();
        checkCanChangeSpeicalSaleState();
    } else if (timeLabel && !profile().getIsNormalStrore()) {
        // When a sale is over the label still exists while it fades out, so the period is tested
        // as well as the pointer.
        timeLabel->setString(countdownText(left));
    }
    updateViewData();
    // A new day can change what the profile allows for videos, so the row is chosen afresh.
    if (profile().startNewDayIfDue()) checkShowVideoAdsView();
}

void StoreAlertLayer::checkCanChangeSpeicalSaleState() {
    if (!profile().canChangeStateShowSpecialScale()) return;
    profile().setSpecialScaleTimes();
    // Only flags the change. The cells are rebuilt when updateViewData next runs.
    profile().setDidNeedChangeStoreData(true);
}

void StoreAlertLayer::updateViewData() {
    if (!profile().getDidNeedChangeStoreData()) return;
    // Cleared first: rebuilding restarts the tick, which would otherwise rebuild again.
    profile().setDidNeedChangeStoreData(false);
    updateProductNode();
}

void StoreAlertLayer::updateProductNode() {
    productNodePart();
    startUpdateTimes();
    if (!profile().getIsNormalStrore()) return bottomPart();
    // timeNode hangs on the panel and not on bottomSprite, so each needs its own fade. Both stay
    // as invisible children until the next sale replaces them. Before the first sale they are
    // null.
    for (Node* part : std::initializer_list<Node*>{bottomSprite, timeNode}) {
        if (part) part->run(fadeOut(0.5f));
    }
}
