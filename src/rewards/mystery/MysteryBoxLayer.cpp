/*
 * Plays the mystery box scene as a chain of timed steps: the box drops, a press on open sends out
 * the cards, and a press on claim flies their prizes to the counters before everything vanishes.
 * The rewards are granted when the box opens; claiming only shows them arriving. Each step starts
 * the next through a timer, so the delays must match the animations they wait for. The layer is
 * locked while a sequence runs and unlocked when the player may act.
 */
#include "rewards/mystery/MysteryBoxLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/CoinFlight.h"
#include "effects/GameAnimationHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/RewardNotifications.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/MysteryBoxLayer";
constexpr const char* kBackground = "MainMenu/MysteryBoxLayerBG.pvr.ccz";
constexpr float kFadeTime = 0.2f;
constexpr float kVanishTime = 0.15f;
constexpr float kExitTime = 0.4f;
/// In art pixels.
constexpr float kCardSpacing = 230;
constexpr float kBoxHeight = 400;

void report(const char* item) { MVFirebaseHelper::firebaseSelectContentEvents("LevelGiftBox", item); }

// Shrinks and fades at once; callers put it last, as nothing here restores the scale.
Action* vanish(float seconds = kVanishTime) { return together({scaleTo(seconds, 0), fadeOut(seconds)}); }

/// -1, 0 or 1: where in the row a card comes to rest.
float sideOf(const MySteryBoxProduct* card) { return static_cast<float>(card->getCardIndex() - 1); }

void playRewardsSound() { playSound(EffectMysteryBoxRewards); }

void productRotation(MySteryBoxProduct* card) { card->showProductAction(); }

void updateProductNum(DetailNode* counter) { counter->updateProductNum(); }

}  // namespace

// The sheets are loaded first because the build steps below take their frames from them.
bool MysteryBoxLayer::init(const std::string& opener) {
    loadResources();
    GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, 0.1f);
    openerName = opener;
    setTouchEnabled(true);

    bgSprite = place(backdrop(kBackground), center());
    bgSprite->setOpacity(0);
    contentNode = place(group({width(), art(850)}), {width() / 2, height() - art(683, 790, 873)}, 1);
    menu = contentNode->place(Menu::create(), {}, kBoxZ, anchors::kBottomLeft);
    buildBox();
    buildRewards();

    // Recorded as soon as the layer is built, before it is shown or opened.
    profile().setDidGuideMysteryBox(true);
    report("Display");
    return true;
}

void MysteryBoxLayer::loadResources() {
    loadSheet(kSheet);
    loadSheet(kPropsSheet);
    GameAnimationHelper::sharedInstance()->loadArmatureFileInfo(ArmatureMysteryBox);
}

void MysteryBoxLayer::unloadResources() {
    // The props' sheet stays: the play scene below draws from it.
    unloadSheet(kSheet);
    TextureCache::remove(kBackground);
    GameAnimationHelper::sharedInstance()->unloadArmatureFileInfo(ArmatureMysteryBox);
}

void MysteryBoxLayer::buildBox() {
    // Starts 200 art pixels above the content's top edge, from where showMysteryBoxItem drops it.
    boxArmature =
        contentNode->place(GameAnimationHelper::sharedInstance()->createArmature(ArmatureMysteryBox),
                           {width() / 2, height() + art(kBoxHeight / 2)}, kBoxZ);

    const auto unlit = [this](const char* frame, Vec2 position) {
        Sprite* sprite = contentNode->place(frameSprite(frame), position, kGlowZ);
        sprite->setOpacity(0);
        return sprite;
    };
    circleLight = unlit("CommonResource/circleLight.png", boxPosition());
    circleLight->setScale(3);
    // Turns from the start, though it stays invisible until showInNode fades it in.
    circleLight->run(forever(rotateBy(5, 360)));
    yellowLight = unlit("MysteryBoxLayer/yellowLight.png", boxPosition());
    yellowLight->setScale(0);
    boxShadow = unlit("MysteryBoxLayer/boxShadow.png", belowTop(640));
}

void MysteryBoxLayer::buildRewards() {
    // Worked out from the layer's own height and then converted, so the bar keeps its distance
    // from the top of the screen wherever contentNode sits.
    const float barY = height() - art(160, 190, 210) - MVGameCommon::getiPhoneXFringeHeight();
    countersBar =
        contentNode->place(group({width(), art(70)}), contentNode->toLocal({width() / 2, barY}), kBoxZ);
    countersBar->setOpacity(0);

    int index = 0;
    for (const auto [type, amount] : drawMysteryRewards()) {
        const float counterX = art(163 + 240 * static_cast<float>(index));
        // Made before anything is granted, so the counter holds the old number until the prize
        // lands. The tag equals the card's index, which startClaimAction uses to pair them.
        countersBar->place(DetailNode::createWithType(type), {counterX, countersBar->height() / 2}, 2)
            ->setTag(index);

        auto* card = MySteryBoxProduct::create(type, index, amount);
        // Scaled to nothing at the box, so the card can grow out of it later.
        contentNode->place(card, boxPosition() + artPoint(20, 0), kBoxZ + index)->setScale(0);
        rewardCards.push_back(card);
        ++index;
    }
}

Node* MysteryBoxLayer::buttonNode(const char* frameName) {
    if (!frameName) return nullptr;
    return stacked(frameSprite("MysteryBoxLayer/openBg.png"), frameSprite(frameName), artPoint(0, 2));
}

MenuItem* MysteryBoxLayer::addButton(const char* caption, MenuItem::Callback callback) {
    // The string behind c_str lives only to the end of this statement, so buttonNode must not keep
    // the pointer.
    MenuItem* button =
        MenuItemNormalSprite::create(buttonNode(captionFrame(caption).c_str()), std::move(callback));
    button->setOpacity(0);
    button->run(fadeIn(kFadeTime));
    return menu->place(button, belowTop(777), 2);
}

Vec2 MysteryBoxLayer::belowTop(float pixels) const {
    return {contentNode->width() / 2, contentNode->height() - art(pixels)};
}

void MysteryBoxLayer::playBox(const char* clip, bool loop) {
    // The armature can be null; the timers still carry the scene on without it.
    if (boxArmature) boxArmature->play(clip, loop);
}

void MysteryBoxLayer::showInNode(Node* parent, int zOrder) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    parent->addChild(this, zOrder, kTag);

    constexpr float kGlow = 3.8f;
    bgSprite->run(fadeIn(kFadeTime));
    // The glow overshoots and then wobbles: 4.18 wide by 3.42 high, then about 3.91 by 3.69, then
    // an even 3.8. This takes 0.5 s, so the box starts falling while it still settles.
    yellowLight->run(
        sequence({together({ease(easing::backInOut, scaleTo(kFadeTime, kGlow)), fadeIn(kFadeTime)}),
                  scaleTo(0.1f, 1.1f * kGlow, 0.9f * kGlow), scaleTo(0.1f, 1.03f * kGlow, 0.97f * kGlow),
                  scaleTo(0.1f, kGlow)}));
    circleLight->run(sequence({delay(kFadeTime), fadeIn(0.3f)}));
    after(kFadeTime, [this] { showActionDone(); });
}

void MysteryBoxLayer::showActionDone() {
    bgSprite->setOpacity(kOpaque);
    showMysteryBoxItem();
    isShowing = false;
    layerIsUnlock();
}

void MysteryBoxLayer::showMysteryBoxItem() {
    constexpr float kFallTime = 0.3f;
    if (boxArmature) {
        boxArmature->run(sequence({ease(easing::sineIn, moveTo(kFallTime, boxPosition())),
                                   moveTo(0.1f, boxPosition() + artPoint(0, 40)),
                                   ease(easing::sineOut, moveTo(0.2f, boxPosition()))}));
    }
    const Vec2 floor = boxShadow->position();
    // The shadow starts 100 art pixels low and rises into place as the box lands.
    boxShadow->setY(floor.y - art(100));
    boxShadow->run(sequence({delay(kFallTime), together({fadeIn(kFadeTime), moveTo(kFadeTime, floor)})}));

    playSound(EffectMysteryBoxDown);
    // Matches the box's 0.3 s fall, 0.1 s bounce and 0.2 s settling; change them together.
    after(0.6f, [this] { showMysteryBoxDone(); });
}

void MysteryBoxLayer::showMysteryBoxDone() {
    playBox("Waiting", true);
    showOpenItem();
}

void MysteryBoxLayer::showOpenItem() {
    if (!openItem) openItem = addButton("MysteryBoxLayer/open", [this] { opentItemAction(); });
    hiddenClaimItem();
}

void MysteryBoxLayer::hiddenOpenItem() {
    if (!openItem) return;
    // Disabled at once, so that no press gets through during the fade.
    openItem->setEnabled(false);
    openItem->run(sequence({fadeOut(kFadeTime), hide()}));
}

void MysteryBoxLayer::opentItemAction() {
    layerIsLock();
    report("Press_Open");
    showMysteryBoxOpen();
    // The rewards have been granted by now, because showMysteryBoxOpen does so before it returns.
    profile().setDidGainMysteryBox(true);
}

void MysteryBoxLayer::showMysteryBoxOpen() {
    // A second call stops here, which keeps the rewards from being granted twice.
    if (std::exchange(isOpened, true)) return;
    playBox("Open", false);
    showRewardsProduct();
    // The claim button follows at 2.37 s and the unlock at 2.57 s, just after the last card
    // settles at 2.49 s.
    after(2.17f, [this] { showMysteryBoxOpenDone(); });
}

void MysteryBoxLayer::showRewardsProduct() {
    const Vec2 rowMiddle = belowTop(80);
    for (MySteryBoxProduct* card : rewardCards) {
        // Granted at once for each card, not when its animation plays, so the holding is complete
        // before the first card appears.
        grantMysteryReward({card->getProductType(), card->getRewardsNum()});

        // The outer cards wind up the wrong way before they snap to their side.
        const float side = sideOf(card);
        // Cards start at 0.13, 0.97 and 1.81 s and take 0.68 s, so one settles before the next
        // leaves. The left card, side -1, moves 100 to the right and then snaps to 230 left of the
        // middle. The flip's 0.3 s fit within the 0.4 s before that snap.
        card->run(sequence({
            delay(0.13f + 0.84f * static_cast<float>(card->getCardIndex())),
            call(playRewardsSound),
            together({scaleTo(0.2f, 1.2f), moveTo(0.2f, rowMiddle)}),
            call([card] { productRotation(card); }),
            moveBy(0.15f, artPoint(-100 * side, 0)),
            delay(0.25f),
            together({scaleTo(0.08f, 1), moveTo(0.08f, rowMiddle + artPoint(kCardSpacing * side, 0))}),
        }));
    }
}

void MysteryBoxLayer::showMysteryBoxOpenDone() {
    playBox("Opened", false);
    after(0.2f, [this] { showClaimItem(); });
    after(0.4f, [this] {
        showTopContentNode();
        layerIsUnlock();
    });
}

void MysteryBoxLayer::showClaimItem() {
    // Takes the same spot as the open button, which fades out meanwhile.
    if (!claimItem) claimItem = addButton("MysteryBoxLayer/claim", [this] { claimItemAction(); });
    hiddenOpenItem();
}

void MysteryBoxLayer::hiddenClaimItem() { conceal(claimItem); }

void MysteryBoxLayer::showTopContentNode() {
    // Read before the bar is moved off the top, since it is where the slide must end.
    const Vec2 rest = countersBar->position();
    countersBar->setPosition(contentNode->toLocal({width() / 2, height() + countersBar->height()}));
    countersBar->setOpacity(kOpaque);
    countersBar->run(ease(easing::backOut, moveTo(0.3f, rest)));
}

void MysteryBoxLayer::hiddenTopContentNode() { countersBar->run(vanish()); }

void MysteryBoxLayer::claimItemAction() {
    playSound(EffectButton);
    // No later step releases this lock; the layer stays locked until it is removed.
    layerIsLock();
    report("Press_Claim");
    startClaimAction();
}

void MysteryBoxLayer::startClaimAction() {
    float start = 0;
    for (const MySteryBoxProduct* card : rewardCards) {
        auto* counter = countersBar->childByTag<DetailNode>(card->getCardIndex());
        // The prize aims at the counter's left edge. The point goes through world coordinates
        // because the bar and the flight have different parents.
        const Vec2 leftEdge = countersBar->toWorld(counter->position() - Vec2{counter->width() / 2, 0});
        const bool isGold = card->getProductType() == MysteryProductGold;
        const PrizeFlight flight{.delay = start,
                                 .appearTime = 0.2f,
                                 .appearScale = isGold ? 1 : 0.6f,
                                 .flightTime = 0.3f,
                                 .landingScale = isGold ? 0.5f : 0.45f};

        flyPrize(contentNode, frameSprite(cardIconOf(card->getProductType())),
                 belowTop(60) + artPoint(kCardSpacing * sideOf(card), 0), contentNode->toLocal(leftEdge),
                 kFlightZ, flight);
        // The counter is refreshed as its prize lands: 0.5, 0.7 and 0.9 s for three cards.
        after(start + flight.appearTime + flight.flightTime, [counter] { updateProductNum(counter); });
        start += 0.2f;
    }
    // With three cards start has reached 0.6, so the cards begin to leave at 1.6 s.
    after(start + 1, [this] { hiddenRewardsProduct(); });
}

void MysteryBoxLayer::hiddenRewardsProduct() {
    float start = 0;
    for (MySteryBoxProduct* card : rewardCards) {
        card->run(sequence({delay(start), vanish()}));
        start += 0.1f;
    }
    // For three cards this fires at 0.3 s, while the last one, started at 0.2 s, is still
    // shrinking.
    after(start, [this] { hiddenRewardsProductDone(); });
}

void MysteryBoxLayer::hiddenRewardsProductDone() {
    if (boxArmature) boxArmature->run(vanish());
    for (Sprite* sprite : {yellowLight, boxShadow, circleLight}) sprite->run(vanish());
    hiddenTopContentNode();
    after(kVanishTime, [this] { dismiss(); });
}

void MysteryBoxLayer::dismiss() {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    // Posted at the start of the exit, so observers hear of it while the layer is still in the
    // scene.
    Notifications::post(kNotificationCheckMysteryBox);
    layerIsLock();
    claimItem->run(vanish(kFadeTime));
    bgSprite->run(sequence({delay(kExitTime), fadeOut(kFadeTime)}));
    after(kExitTime, [this] { dismissActionDone(); });
}

void MysteryBoxLayer::dismissActionDone() {
    unloadResources();
    isDismissing = false;
    // Done last, after the resources and the flag have been dealt with, because the parent may
    // hold the layer's last reference.
    removeFromParent();
}
