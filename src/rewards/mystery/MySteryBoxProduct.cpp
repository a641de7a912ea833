/*
 * Builds a reward card from a hidden front, which carries the icon and the amount, and a visible
 * back, then turns it over on request.
 */
#include "rewards/mystery/MySteryBoxProduct.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

bool MySteryBoxProduct::init(MySteryBoxProductType type, int index, int amount) {
    productType = type;
    cardIndex = index;
    rewardsNum = amount;
    setAnchor(anchors::kCenter);
    setCascadeOpacity(true);

    cardFront = frameSprite("MysteryBoxLayer/productBG.png");
    // The card takes the front's size first, because the positions below are worked out from it.
    setContentSize(cardFront->contentSize());
    place(cardFront, center())->setVisible(false);

    Sprite* icon = cardFront->place(frameSprite(cardIconOf(type)), {width() / 2, height() - art(94)}, 2);
    // The props' pictures are drawn for larger dialogs.
    if (type != MysteryProductGold) icon->setScale(art(1));

    auto* count = MVLabelSpriteFrame::create(format("X%d", amount), "MysteryBoxLayer/number/p",
                                             "MainMenu/MysteryBoxLayer.pvr.ccz");
    cardFront->place(count, {width() / 2, height() - art(199)}, 2, anchors::kBottom);

    cardBack = place(frameSprite("MysteryBoxLayer/productBack.png"), center(), -1);
    return true;
}

// The back turns from 0 to 90 degrees and is hidden edge-on at 0.15 s. The front appears at that
// moment, also edge-on at 270, and turns 90 more to face the player at 360.
void MySteryBoxProduct::showProductAction() {
    constexpr float kQuarterTurnTime = 0.15f;
    cardBack->run(sequence({flipTurn(kQuarterTurnTime, 0, 90), hide()}));
    cardFront->run(sequence({delay(kQuarterTurnTime), show(), flipTurn(kQuarterTurnTime, 270, 90)}));
}
