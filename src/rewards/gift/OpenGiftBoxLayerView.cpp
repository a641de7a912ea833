// How the gift-box reward panel is drawn.

#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "rewards/gift/GiftArt.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/VideoGiftBox.h"
#include "ui/kit/LoadingFace.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Identifies the box skeleton among its sibling nodes; buildView sets it once the armature exists.
constexpr int kArmatureTag = 100;
constexpr float kTextRow = 596;
constexpr float kButtonRow = 755;
constexpr Color kVideoOffTint{100, 100, 100};

/// How far the "boxes left" caption stands off centre, and where its gap for the number is.
struct DescriptionLayout {
    // Art pixels added to the panel's middle, so a positive value moves the caption to the right.
    float shift;
    // Art pixels from the panel's left edge, unlike shift, which counts from the middle.
    float numberX;
    float numberDown = kTextRow;
};

// The number is a node of its own laid over the caption, so its place has to follow the gap in
// each language's wording. An entry with two values keeps the number on row 596; Russian gives
// 576, which lifts it 20 art pixels. A language without a case gets the default entry.
DescriptionLayout descriptionLayout() {
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageChinese:
        case LanguageTraditionalChinese: return {5, 202};
        case LanguageRussian: return {5, 203, 576};
        case LanguageVietnamese: return {10, 115};
        case LanguagePortuguese: return {3, 151};
        case LanguageThai: return {5, 205};
        case LanguageIndonesian: return {7, 145, 577};
        default: return {5, 150};
    }
}

/// How far the banner pushes the gold counter down.
float bannerDrop() { return bannerHeight() * art(0.9f, 0.9f, 0.6f); }

}  // namespace

Sprite* OpenGiftBoxLayer::getBGSprite() { return sweptBackdrop("Game/VideoGiftLayerBG.webp"); }

Vec2 OpenGiftBoxLayer::backgroundPosition() const { return windowSize().center() - artPoint(0, 65); }

// The live button goes into the menu and its grey counterpart into bgNode, both at this point, so
// they cover each other only while the menu shares bgNode's origin. The same holds for videoSlot.
Vec2 OpenGiftBoxLayer::collectSlot() const { return fromTop(art(159), kButtonRow); }

Vec2 OpenGiftBoxLayer::videoSlot() const { return fromTop(bgNode->width() - art(197), kButtonRow); }

// coins, countAtOpen and targetPercentage must be set before this runs, because the amount, the
// steps and the bar are drawn from them here.
void OpenGiftBoxLayer::buildView() {
    bgNode->place(captionSprite("VideoGiftLayer/title"), belowTop(71), 1);
    showGoldSprite();

    const Vec2 box = belowTop(295);
    boxArmature = bgNode->place(giftArmature(), box, 2);
    // Without an armature the rest of the panel is still built.
    if (boxArmature) {
        boxArmature->setTag(kArmatureTag);
        boxArmature->setScale(art(2.3f));
    }
    showRewardsNode(box);

    addProgressRow();
    showWatchVideoText();
    offerAgain();
}

void OpenGiftBoxLayer::addProgressRow() {
    const Vec2 bar = fromTop(bgNode->width() / 2 - art(8), 510);
    bgNode->place(frameSprite("VideoGiftLayer/progressBG.png"), bar, 1);
    progressBar = bgNode->place(ProgressBar::create("VideoGiftLayer/progress.png"), bar, 2);
    progressBar->setPercentage(targetPercentage);

    // With countAtOpen at 2, steps 0 and 1 start as earned and steps 2 to 4 as locked. Pushing
    // them in this order keeps giftBoxes[i] equal to step i.
    for (int i = 0; i < VideoGiftBox::kSteps; ++i) {
        VideoGiftBox* step = VideoGiftBox::create(i, i < countAtOpen ? GiftBoxEarned : GiftBoxLocked);
        // The feet stand at 134, 248, 362, 476 and 590 art pixels. Anchoring at the bottom puts
        // the larger last box on the same line as the others.
        const Vec2 foot = fromTop(art(134 + 114 * static_cast<float>(i)), 544);
        giftBoxes.push_back(bgNode->place(step, foot, 3, anchors::kBottom));
    }
}

void OpenGiftBoxLayer::showGoldSprite() {
    // The height is added in full, so the counter hangs above the panel's top edge, less whatever
    // the banner takes.
    const Vec2 position{bgNode->width() - art(40), bgNode->height() + art(160, 180, 180) - bannerDrop()};
    discard(goldNode);
    goldNode = bgNode->place(GoldCounter::create(profile().getGoldNumber()), position, 1);
}

void OpenGiftBoxLayer::adjustPosition() {
    // An earlier move still running would pull against the new one.
    goldNode->stopAllActions();
    goldNode->run(moveTo(0.3f, {goldNode->x(), bgNode->height() + art(180) - bannerDrop()}));
}

void OpenGiftBoxLayer::showRewardsNode(Vec2 box) {
    discard(rewardsNode);
    rewardsNode =
        bgNode->place(coinAmountNode(std::to_string(coins)), box + artPoint(-5, 80), 2, anchors::kBottom);
    // The amount is laid out over the box but stays invisible until something raises its opacity.
    rewardsNode->setOpacity(0);
}

// The three captions share one row of the panel, so each of the show methods hides the other two.
// A fourth caption would have to join all of them.
void OpenGiftBoxLayer::showWatchVideoText() {
    discard(watchVideoText);
    watchVideoText = bgNode->place(captionSprite("VideoGiftLayer/watchVideo"), belowTop(kTextRow), 1);
    hiddenDescriptionText();
    hiddenAmazingSprite();
}

void OpenGiftBoxLayer::showAmazingSprite() {
    discard(amazingSprite);
    amazingSprite = bgNode->place(captionSprite("VideoGiftLayer/amazing"), belowTop(kTextRow), 1);
    hiddenDescriptionText();
    hiddenWatchVideoText();
}

void OpenGiftBoxLayer::showDescriptionText() {
    const DescriptionLayout layout = descriptionLayout();
    // With two videos counted, 5 - 2 leaves 3 on the label. The count is read afresh on each call,
    // so the profile must be updated first.
    const int boxesLeft = VideoGiftBox::kSteps - profile().getVideoCountOfGiftBox();
    discard(moreBoxText);
    moreBoxText = bgNode->place(captionSprite("VideoGiftLayer/moreBox"),
                                fromTop(bgNode->width() / 2 + art(layout.shift), kTextRow), 1);
    discard(boxesLeftLabel);
    boxesLeftLabel = bgNode->place(giftNumber(std::to_string(boxesLeft), "Box"),
                                   fromTop(art(layout.numberX), layout.numberDown), 2);
    hiddenAmazingSprite();
    hiddenWatchVideoText();
}

void OpenGiftBoxLayer::hiddenDescriptionText() {
    conceal(moreBoxText);
    conceal(boxesLeftLabel);
}

// Builds a new tree on each call, because a node can hang in one place only and the button needs
// two faces. Amount, coin and icon stand in a row over the button's face.
Node* OpenGiftBoxLayer::videoNode(int amount, bool enabled) {
    Sprite* face = frameSprite("VideoGiftLayer/videoButton.png");
    Node* label = giftNumber(std::to_string(amount), "g");
    Node* coin = frameSprite("VideoGiftLayer/gold_sm.png");
    Node* icon = frameSprite("VideoGiftLayer/videoIcon.png");

    // Each x is a left edge. At an art scale of 1, a label 60 wide and a coin 30 wide put the coin
    // at 75 and the icon at 125; an icon 40 wide makes the row 165.
    const float coinX = label->width() + art(15);
    const float iconX = coinX + coin->width() + art(20);
    Node* row = group({iconX + icon->width(), face->height()});
    for (const auto& [part, x] : {std::pair{label, 0.f}, {coin, coinX}, {icon, iconX}})
        row->place(part, {x, row->height() / 2}, 0, anchors::kLeft);

    if (!enabled) {
        // The cast gives the list one element type; a Sprite pointer among Node pointers would not
        // deduce. Each part is tinted by itself, the face included.
        for (Node* part : {static_cast<Node*>(face), label, coin, icon}) part->setColor(kVideoOffTint);
    }
    return stacked(face, row, artPoint(0, 2));
}

Node* OpenGiftBoxLayer::collectNode(int amount, bool enabled) {
    Sprite* face = frameSprite("VideoGiftLayer/normalButton.png");
    Node* label = giftNumber(std::to_string(amount), "g");
    Node* coin = frameSprite("VideoGiftLayer/gold_sm.png");

    // The gap to the coin is 15 but the width counts 20, so 5 art pixels stay free at the right
    // end.
    Node* row = group({coin->width() + art(20) + label->width(), coin->height()});
    row->place(label, {0, row->height() / 2}, 0, anchors::kLeft);
    row->place(coin, {label->width() + art(15), row->height() / 2}, 0, anchors::kLeft);

    if (enabled) {
        // Muted, so that the video is the offer that catches the eye.
        label->setColor({200, 147, 254});
        coin->setOpacity(148);
    } else {
        for (Node* part : {static_cast<Node*>(face), label, coin}) part->setColor({120, 120, 120});
    }
    return stacked(face, row, artPoint(0, 3));
}

// Availability is tested first, so with no video ready the slot shows the loading face even after
// a reward was taken, and videos are requested. The choice holds for this moment only; a change in
// either condition needs another call.
void OpenGiftBoxLayer::checkRefreshView() {
    if (!MVAdController::isVideoAdAvailable()) {
        showLoadingSprite();
        MVAdController::prepareVideos();
    } else if (isRewardTaken()) {
        showVideoUnableSprite();
    } else {
        showVideoButton();
    }
}

void OpenGiftBoxLayer::showVideoButton() {
    // The button is built once and keeps the amount it was built with; later calls only bring it
    // back into view.
    if (!videoButton) {
        Node* pressed = videoNode(getVideoRewardsNumber(), true);
        pressed->setScale(kPressedScale);
        videoButton = MVMenuItemSprite::createWithData(
            videoNode(getVideoRewardsNumber(), true), pressed, [this] { videoButtonAction(); }, 20, false,
            ItemsActionWobble);
        menu->place(videoButton, videoSlot(), 1);
    }
    videoButton->setVisible(true);
    hiddenLoadingSprite();
    hiddenVideoUnableSprite();
    // exchange returns the old value, so the first display is reported and later ones are not.
    if (!std::exchange(videoButtonReported, true)) report("Display_Video");
}

// A plain node outside the menu, so it shows the amount but takes no press.
void OpenGiftBoxLayer::showVideoUnableSprite() {
    discard(videoUnableNode);
    videoUnableNode = bgNode->place(videoNode(getVideoRewardsNumber(), false), videoSlot(), 1);
    hiddenVideoButton();
    hiddenLoadingSprite();
}

void OpenGiftBoxLayer::showLoadingSprite() {
    // Without the amount, which would lie right under the word.
    Sprite* face = frameSprite("VideoGiftLayer/videoButton.png");
    face->setColor(kVideoOffTint);
    discard(loadingNode);
    loadingNode = bgNode->place(loadingFace(face, 10, 4), videoSlot(), 3);
    hiddenVideoButton();
    hiddenVideoUnableSprite();
}

void OpenGiftBoxLayer::showCollectButton() {
    // Once either reward is taken, collecting cannot be offered again, whoever calls this.
    if (isRewardTaken()) return;
    if (!collectButton) {
        collectButton = MVMenuItemSprite::createWithFace([this] { return collectNode(coins, true); },
                                                         [this] { collectButtonAction(); });
        menu->place(collectButton, collectSlot(), 1);
    }
    // Needed for a button that was built earlier and hidden since.
    collectButton->setVisible(true);
    hiddenCollectUnableSprite();
}

// Rebuilt on each call with the same amount as the live button, which is hidden so that the slot
// shows one face.
void OpenGiftBoxLayer::showCollectUnableSprite() {
    discard(collectUnableNode);
    collectUnableNode = bgNode->place(collectNode(coins, false), collectSlot(), 1);
    hiddenCollectButton();
}
