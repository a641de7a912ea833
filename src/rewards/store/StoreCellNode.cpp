/*
 * Draws one pack of the store and reports a press on it by slot number. The slot decides between
 * block and bar, and the cell takes its size from that background, after which every part is
 * placed from its top left or its centre. The button is built once; price, picture, count and
 * badge are made by separate steps that discard their old node first, so they can be repeated. For
 * a bar, the button tells the cell when it is held, and the cell tints its contents.
 */
#include "rewards/store/StoreCellNode.h"

#include "engine/core/Text.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "rewards/store/StoreArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// The button lies between the background and the contents, so a bar's held face covers the
// background but not the price, picture or count.
enum Z { kBackgroundZ, kButtonZ, kPictureZ, kCountZ, kBadgeZ = 5 };

Sprite* priceButton(MVLabelSpriteFrame* price) {
    return stacked(frameSprite("Store/buyBtn.png"), price, artPoint(0, 5));
}

Vec2 saleBadgePlace() {
    // The badge text is a picture for each language, and its centre is shifted to suit. The points
    // are art pixels from the cell's top left, for slot 0 during a sale.
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageRussian: return {40, 38};
        case LanguageVietnamese: return {45, 52};
        case LanguageThai: return {50, 42};
        case LanguagePortuguese: return {46, 36};
        case LanguageIndonesian: return {50, 52};
        default: return {50, 44};
    }
}

}  // namespace

bool StoreCellNode::initWithPack(int slot, bool isNormalPeriod, Callback callback, CoinPack* pack) {
    setCascadeOpacity(true);
    coinPack = pack;
    isNormal = isNormalPeriod;
    currentIndex = slot;
    // Must follow the assignment of currentIndex, which it reads; the background and all later
    // steps depend on the type.
    cellTypeFit();

    Sprite* background = frameSprite(cellType == StoreCellBlock ? "Store/cellBlockBg.png" : kStoreRowFrame);
    // The size has to be set before anything is placed, because center(), width() and height() are
    // measured from it.
    setContentSize(background->contentSize());
    place(background, center(), kBackgroundZ);
    if (cellType == StoreCellBlock) {
        Sprite* corner = frameSprite("Store/hotBG.png");
        place(corner, {0.46f * corner->width(), height() - 0.46f * corner->height()}, kPictureZ);
    }

    if (callback && pack) buttonPartition(std::move(callback));
    refreshCellState();
    return true;
}

void StoreCellNode::lockAction() {
    // A cell created without a callback or a pack has no menu.
    if (menu) menu->setEnabled(false);
}

void StoreCellNode::unlockAction() {
    if (menu) menu->setEnabled(true);
}

void StoreCellNode::refreshCellState() {
    buyNodePartition();
    fishPartition();
    fishNumPartition();
    hotSpritePartition();
}

void StoreCellNode::buttonPartition(Callback callback) {
    menu = Menu::create();
    addChild(menu, kButtonZ);

    // The slot is read when the button is pressed, so a later setCurrentIndex changes what is
    // reported.
    const auto choose = [this, callback = std::move(callback)] { callback(currentIndex); };
    if (cellType == StoreCellBlock) {
        // The held face gets its own label, as only that one is tinted.
        Label* pressedPrice = priceNumber(coinPack->priceText);
        pressedPrice->setColor(kHeldRowTint);
        buyMenuItem = MVMenuItemSprite::createWithNormal(priceButton(priceNumber(coinPack->priceText)),
                                                         priceButton(pressedPrice), choose);
        buyMenuItem->setPosition({width() / 2, height() - art(252)});
    } else {
        Sprite* clear = frameSprite(kStoreRowFrame);
        // The normal face is invisible and lets the cell's background show; the tinted row appears
        // only while the bar is held.
        clear->setOpacity(0);
        Sprite* pressed = frameSprite(kStoreRowFrame);
        pressed->setColor(kHeldRowTint);
        buyMenuItem = MVMenuItemSprite::createWithNormal(clear, pressed, choose);
        buyMenuItem->setPosition(center());
        // A bar's contents are not part of its button, so they are tinted through the delegate. A
        // block carries its price inside both faces and does without.
        buyMenuItem->setDelegate(this);
    }
    menu->addChild(buyMenuItem, 10, currentIndex);
}

void StoreCellNode::buyNodePartition() {
    discard(priceLabel, buyNode);
    // A block already has its price on the button, so here both pointers stay null.
    if (cellType == StoreCellBlock || !coinPack) return;
    priceLabel = priceNumber(coinPack->priceText);
    buyNode = place(priceButton(priceLabel), {width() - art(116), height() / 2 - art(6)}, kPictureZ);
}

void StoreCellNode::fishPartition() {
    discard(fishSprite);
    Vec2 position{width() / 2, height() - art(123)};
    // Slot 0 has its picture at 150 during a sale and in the middle otherwise. The next line
    // overrides the position for bars.
    if (currentIndex == 0 && !isNormal) position.x = art(150);
    if (cellType == StoreCellBar) position = fromTop({61, 56});
    fishSprite = place(frameSprite(format("Store/goldIcon%d.png", currentIndex)), position, kPictureZ);
}

void StoreCellNode::fishNumPartition() {
    discard(fishNumLabel);
    // The starting point is for bars: slot 3 has its count at 176 in a sale and at 236 otherwise.
    // Slots 0 and 1 replace it with points that do not depend on the period.
    Vec2 point{isNormal ? 236.f : 176.f, 64};
    if (currentIndex == 0) point = {160, 150};
    if (currentIndex == 1) point = {193, 146};
    fishNumLabel = Label::create(std::to_string(getCurrentFishNum()), "Store/Number/gold",
                                 "MainMenu/Store/Store.pvr.ccz");
    fishNumLabel->setCharacterOffset(artPoint(-7, 0));
    place(fishNumLabel.get(), fromTop(point), kCountZ);
}

void StoreCellNode::hotSpritePartition() {
    discard(hotSprite);
    // Returns after the discard, so a cell that has become a bar loses its old badge.
    if (cellType == StoreCellBar) return;
    if (currentIndex == 0 && !isNormal) {
        hotSprite = place(frameSprite("StoreText/best.png"), fromTop(saleBadgePlace()), kBadgeZ);
    } else {
        const char* badge = currentIndex == 0 ? "StoreText/bestNormal.png" : "StoreText/hot.png";
        hotSprite = place(frameSprite(badge), fromTop({50, 44}), kBadgeZ);
    }
}

void StoreCellNode::selectedState(bool isSelected) {
    for (Node* part : std::initializer_list<Node*>{buyNode, priceLabel, fishSprite, fishNumLabel}) {
        // Parts that were not built are null, such as the price of a cell without a pack.
        if (part) part->setColor(isSelected ? kHeldRowTint : kWhite);
    }
}

Vec2 StoreCellNode::fromTop(Vec2 point) const { return {art(point.x), height() - art(point.y)}; }
