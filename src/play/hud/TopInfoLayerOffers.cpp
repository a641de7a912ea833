// The heads-up display's two timed offers: the gift box and the mystery box.

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "foundation/resolution/Art.h"
#include "foundation/util/MVRandomHelper.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/hud/TopInfoLayer.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// The tags let slideOut find a slide already under way: one for the shared entrance, one for each
// kind of exit.
enum ActionTag { kSlideInTag = 400, kGiftBoxSlideOutTag, kMysteryBoxSlideOutTag };
constexpr int kGiftBoxZ = 1;
constexpr int kMysteryBoxZ = 10;
constexpr int kStagesPerMysteryBox = 5;

std::string randomGiftBoxPicture() {
    // Look 1 has no number in its file name: 1 gives giftBox.png, 3 gives giftBox3.png.
    const int look = MVRandomHelper::randomIntBetween(1, 5);
    return "Game/giftBox" + (look == 1 ? "" : std::to_string(look)) + ".png";
}

// Rocking starts as an action of its own once the box has arrived. It carries no tag, so stopping
// the slide-in by its tag doesn't stop a rocking that has begun.
void slideIn(Node* offer, float x) {
    const auto rock = [offer] {
        offer->run(forever(sequence({rotateTo(0.5f, 10), rotateTo(0.5f, -10), delay(0.1f)})));
    };
    offer->run(sequence({moveTo(0.5f, {x, offer->y()}), call(rock)}), kSlideInTag);
}

void slideOut(Node* offer, ActionTag tag, std::function<void()> remove) {
    // A second call during the exit changes nothing, so the removal isn't queued twice.
    if (offer->actionByTag(tag)) return;
    // Otherwise an unfinished entrance would pull against the exit and then start the rocking.
    offer->stopAction(kSlideInTag);
    offer->run(sequence({moveTo(0.2f, {-offer->width(), offer->y()}), call(std::move(remove))}), tag);
}

}  // namespace

MenuItem* TopInfoLayer::addOffer(const std::string& picture, int z, MenuItem::Callback callback) {
    MenuItem* offer = MenuItemNormalSprite::create(frameSprite(picture), std::move(callback));
    // The offer starts half its width to the left of the edge: a box 100 wide waits at x = -50 for
    // slideIn.
    return menu->place(offer, {-offer->width() / 2, height() - art(218, 218, 276)}, z);
}

void TopInfoLayer::showGiftBox() {
    // The field stays set until the exit has ended, so a call while the box slides out is ignored
    // too.
    if (giftBoxItem) return;
    giftBoxItem = addOffer(randomGiftBoxPicture(), kGiftBoxZ, [this] { giftBoxItemAction(); });
    giftBoxItem->place(frameSprite("Game/giftBoxPoint.png"),
                       {giftBoxItem->width() - art(10), giftBoxItem->height() - art(20)});
    MVFirebaseHelper::firebaseSelectContentEvents("GiftBox", "Display");
    slideIn(giftBoxItem, art(68));
}

void TopInfoLayer::hiddenGiftBox() {
    if (giftBoxItem) slideOut(giftBoxItem, kGiftBoxSlideOutTag, [this] { discard(giftBoxItem); });
}

void TopInfoLayer::giftBoxItemAction() {
    playSound(EffectButton);
    if (delegate) delegate->giftBoxButtonAction();
    discard(giftBoxItem);
}

void TopInfoLayer::showMysteryBoxSprite() {
    // Clears both kinds first, so box and lock don't stand together and a repeated call shows the
    // profile's current state.
    removeMysteryBoxItems();
    const MVGameUser& user = profile();
    MenuItem* offer = nullptr;
    if (user.getDidGainMysteryBox()) {
        offer = mysteryBoxLockItem = addOffer("Game/mysteryBoxLock.png", kMysteryBoxZ, [this] {
            mysteryOfferAction(&TopInfoLayerDelegate::mysteryBoxLockItemAction);
        });
        // Stages passed within the current five: level 8 gives 7 % 5 = 2, a bar at 40 percent, and
        // level 6 starts again at 0.
        const int passed = (user.getLevelForMysteryBox() - 1) % kStagesPerMysteryBox;
        ProgressBar* bar = ProgressBar::create("Game/progress.png");
        bar->setPercentage(100.f * static_cast<float>(passed) / kStagesPerMysteryBox);
        offer->place(bar, {offer->width() / 2, offer->height() - art(76)}, 1);
    } else {
        offer = mysteryBoxItem = addOffer("Game/mysteryBox.png", kMysteryBoxZ, [this] {
            mysteryOfferAction(&TopInfoLayerDelegate::mysteryBoxItemAction);
        });
        offer->place(frameSprite("GameText/unlocked.png"), {offer->width() / 2, offer->height() - art(89)},
                     10);
    }
    slideIn(offer, offer->width() / 2);
}

void TopInfoLayer::hiddenMysteryBoxAction() {
    for (MenuItem* offer : {mysteryBoxItem, mysteryBoxLockItem}) {
        if (!offer) continue;
        offer->stopAllActions();
        slideOut(offer, kMysteryBoxSlideOutTag, [this] { removeMysteryBoxItems(); });
    }
}

// Shared by box and lock; the member pointer says which delegate call to make. The offer goes even
// when no delegate is set.
void TopInfoLayer::mysteryOfferAction(void (TopInfoLayerDelegate::*report)()) {
    playSound(EffectButton);
    if (delegate) (delegate->*report)();
    removeMysteryBoxItems();
}

void TopInfoLayer::removeMysteryBoxItems() {
    discard(mysteryBoxItem);
    discard(mysteryBoxLockItem);
}
