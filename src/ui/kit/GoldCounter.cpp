/*
 * Shows amounts of gold in one set of digits, on a counter or on a store button. A store button
 * takes two steps: storeNode makes the face without a number, and addStoreNumber then puts the
 * number on the button.
 */
#include "ui/kit/GoldCounter.h"

#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

bool GoldCounter::initWithAmount(int amount, const CounterLook& look) {
    Sprite* background = frameSprite(look.background);
    // The width alone decides; at 0 the height in the look is ignored.
    setContentSize(look.size.width > 0 ? artSize(look.size.width, look.size.height)
                                       : background->contentSize());
    setAnchor(anchors::kCenter);
    setCascadeOpacity(true);

    place(background, center());
    icon = place(frameSprite(look.icon), {0, height() / 2 + art(look.lift)}, 1);
    icon->setScale(look.iconScale);
    label = place(goldNumber(amount), center() + artPoint(look.shift, look.lift), 1);
    return true;
}

MVLabelSpriteFrame* goldNumber(int amount) {
    return MVLabelSpriteFrame::create(std::to_string(amount), "CommonResource/number/goldNum",
                                      "MainMenu/CommonResource.pvr.ccz");
}

Node* storeNode(float plusInset) {
    Sprite* capsule = frameSprite("CommonResource/goldBG.png");
    Sprite* coin = frameSprite("CommonResource/gold.png");
    // The face is one coin wider than the capsule, which is centred in it. With a capsule of 100
    // and a coin of 40, the face is 140, the capsule spans 20 to 120 and the coin 0 to 40,
    // covering its left end.
    Node* face = group({capsule->width() + coin->width(), coin->height()});
    face->place(capsule, face->center(), 1);
    face->place(coin, {0, face->height() / 2 + art(4)}, 1, {0, 0.5f});
    face->place(frameSprite("CommonResource/goldAdd.png"), {coin->width() - art(plusInset), art(24)}, 2);
    return face;
}

MVLabelSpriteFrame* addStoreNumber(Node* button, int amount) {
    return button->place(goldNumber(amount), button->center() + artPoint(10, 3), 1);
}
