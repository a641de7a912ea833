/*
 * Builds one row of the prop offer from a pack index and a prop, and dims its pieces while the row
 * is held. init copies units and price into fields first, because the partition methods read them
 * to build their pieces. Each partition method discards its old pieces before making new ones, so
 * it can be run again. Presses come back through the button's delegate calls, which recolour the
 * pieces.
 */
#include "rewards/props/BuyToolCellNode.h"

#include "engine/actions/Actions.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"
#include "ui/props/PropKind.h"

using namespace engine;
using namespace morvek;

namespace {

enum ZOrder { kBackgroundZ, kMenuZ, kPictureZ, kCountZ, kBadgeZ };

// The price is a pointer to a PropData getter, so one table serves every prop and the figures come
// from the prop itself.
struct Pack {
    int units;
    int (PropData::*price)() const;
    const char* discount;
};

constexpr Pack kPacks[BuyToolCellNode::kPackCount] = {
    {1, &PropData::getPrice, nullptr},
    {3, &PropData::getPriceThree, "BuyToolsLayer/buyOff20"},
    {9, &PropData::getPriceNine, "BuyToolsLayer/buyOff30"},
};

// One round lasts 0.2 + 6 * 0.3 = 2 seconds. It ends at scale 0.9, so the next round rests there
// for 0.2 seconds before growing back to 1.
Action* throb() {
    std::vector<Action*> steps{delay(0.2f)};
    for (const float scale : {1.f, 1.1f, 1.2f, 1.1f, 1.f, 0.9f}) steps.push_back(scaleTo(0.3f, scale));
    return forever(sequence(steps));
}

}  // namespace

bool BuyToolCellNode::init(int index, PropData* prop, Callback callback) {
    // Fails before anything is built, since the id and price below are read from the prop.
    if (!prop) return false;
    // An index outside the table gets an empty pack: no units, price 0 and no discount badge.
    const Pack pack = index >= 0 && index < kPackCount ? kPacks[index] : Pack{};
    propData = prop;
    propID = prop->getPropID();
    currentIndex = index;
    rewardsNum = pack.units;
    magicFishPrices = pack.price ? (prop->*pack.price)() : 0;

    Sprite* background = frameSprite(bgImgName());
    // The row takes its size from the background. This has to come before any placing, as
    // center(), width() and height() depend on it.
    setContentSize(background->contentSize());
    setCascadeOpacity(true);
    place(background, center(), kBackgroundZ);

    fishPartition();
    fishNumPartition();
    if (callback) buyButtonPartition(std::move(callback));
    buyNodePartition();
    if (pack.discount) showOffSprite(pack.discount);
    return true;
}

void BuyToolCellNode::fishPartition() {
    discard(propIcon);
    if (const PropKind* kind = findPropKind(propID))
        propIcon = place(frameSprite(kind->icon), {art(75), height() / 2 - art(7)}, kPictureZ);
}

void BuyToolCellNode::fishNumPartition() {
    discard(countLabel);
    countLabel = MVLabelSpriteFrame::create('X' + std::to_string(rewardsNum), "BuyToolsLayer/fishNum",
                                            std::string(kBuyToolsSheet) + ".pvr.ccz");
    countLabel->setCharacterOffset(artPoint(-7, 0));
    place(countLabel, {art(236), height() - art(64)}, kCountZ);
}

void BuyToolCellNode::buyButtonPartition(Callback callback) {
    discard(buyButton, menu);
    menu = Menu::create();
    addChild(menu, kMenuZ);
    // The face is an empty group as large as the row, so the whole row takes touches while the
    // visible pieces stay separate nodes. That is why the row needs the delegate to dim them
    // itself.
    buyButton = MVMenuItemSprite::createWithNormal(group(contentSize()), nullptr, std::move(callback));
    buyButton->setDelegate(this);
    menu->place(buyButton, center())->setTag(currentIndex);
}

void BuyToolCellNode::buyNodePartition() {
    // Label and coin are children of the tag, so all three are replaced together.
    discard(priceLabel, priceCoin, priceTag);
    priceTag = place(frameSprite("BuyToolsLayer/buyToolsBtn.png"),
                     {width() - art(123), height() / 2 - art(6)}, kPictureZ);
    const float middle = priceTag->height() / 2;
    priceLabel = priceTag->place(priceNumber(std::to_string(magicFishPrices)), {art(90), middle + art(5)});
    priceCoin = priceTag->place(frameSprite("CommonResource/goldSM.png"),
                                {priceTag->width() - art(51), middle + art(7)});
}

void BuyToolCellNode::showOffSprite(const char* caption) {
    discard(offText, offBadge);
    // The Portuguese caption sits 6 art pixels up in the badge, the others 2.
    const float lift = MVLanguageHelper::getCurrentLanguage() == LanguagePortuguese ? 6 : 2;
    offText = captionSprite(caption);
    offBadge = stacked(frameSprite("BuyToolsLayer/offBG.png"), offText, artPoint(0, lift));
    place(offBadge, {width() - art(203), height() - art(29)}, kBadgeZ)->run(throb());
}

void BuyToolCellNode::lockAction() {
    // A row created without a callback has no menu.
    if (menu) menu->setEnabled(false);
}

void BuyToolCellNode::unlockAction() {
    if (menu) menu->setEnabled(true);
}

void BuyToolCellNode::MenuItemSpriteDelegte_Selected() { selectedState(kHeldRowTint); }

void BuyToolCellNode::MenuItemSpriteDelegte_Unselected() { selectedState(kWhite); }

void BuyToolCellNode::selectedState(Color color) {
    // Tints the pieces one by one and leaves the background as it is. Some may be null: the single
    // pack has no badge, and an unknown prop has no icon.
    for (Node* part : std::initializer_list<Node*>{priceTag, priceLabel, priceCoin, propIcon, countLabel,
                                                   offBadge, offText}) {
        if (part) part->setColor(color);
    }
}
