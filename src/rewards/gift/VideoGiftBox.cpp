/*
 * Draws one step of the video row by stacking a coloured and a grey picture and showing one of
 * them. Switching pictures leaves boxState alone, so a caller that wants the light or the coins
 * must first set the state to GiftBoxJustEarned.
 */
#include "rewards/gift/VideoGiftBox.h"

#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "rewards/gift/GiftArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;

bool VideoGiftBox::initWithIndex(int step, GiftBoxState state) {
    // Set first, because isLast reads it to choose the pictures.
    index = step;
    boxState = state;
    setCascadeOpacity(true);

    normalSprite = frameSprite(isLast() ? "VideoGiftLayer/giftMid.png" : "VideoGiftLayer/giftBoxSm.png");
    lockedSprite =
        frameSprite(isLast() ? "VideoGiftLayer/giftMidGray.png" : "VideoGiftLayer/giftBoxSmGray.png");
    setContentSize(normalSprite->contentSize());
    place(normalSprite, center(), 1, {0.6f, 0.5f});
    place(lockedSprite, center(), 1);
    // Both earned states show the coloured picture.
    if (state == GiftBoxLocked) {
        showLockedSprite();
    } else {
        showNormalSprite();
    }

    if (isLast()) addBadge();
    return true;
}

void VideoGiftBox::addBadge() {
    Sprite* badge = place(frameSprite("VideoGiftLayer/goldBG.png"), center(), 2, {0.45f, 0.72f});
    const Node* coin =
        badge->place(frameSprite("VideoGiftLayer/gold_sm.png"), {art(14), badge->height() / 2}, 1);
    badge
        ->place(giftNumber(std::to_string(kLastStepCoins), "gold", -8), coin->position() + artPoint(24, 0), 1,
                {0, 0.55f})
        ->setScale(0.6f);
}

void VideoGiftBox::showNormalSprite() {
    normalSprite->setVisible(true);
    hiddenLockedSprite();
}

void VideoGiftBox::showLockedSprite() {
    lockedSprite->setVisible(true);
    hiddenNormalSprite();
}

void VideoGiftBox::showLineLight() {
    if (boxState != GiftBoxJustEarned) return;
    discard(lineLight);
    lineLight = place(
        frameSprite(isLast() ? "VideoGiftLayer/lineLight.png" : "VideoGiftLayer/lineLightSm.png"), center());
    lineLight->setScale(2);
    // One full turn in 3 s, then a 0.2 s fade; the faded sprite stays until the next call discards
    // it.
    lineLight->run(sequence({rotateBy(3, 360), fadeOut(0.2f)}));
}

void VideoGiftBox::showRewardsNode() {
    // The last step is left out because its badge already shows its coins.
    if (boxState != GiftBoxJustEarned || isLast()) return;
    discard(rewardsNode);
    // rewardsNumber must be set beforehand; 8 gives the text A8.
    rewardsNode = place(coinAmountNode('A' + std::to_string(rewardsNumber)), {width() / 2, height()}, 2,
                        anchors::kBottom);
    rewardsNode->setScale(0.6f);
}
