/*
 * Builds one row of the records screen as a tree of nodes laid over a background strip.
 * initWithGame stores the game, the row index and the forced-button flag, sizes the node from the
 * strip, then hands over to reloadData. That throws away whatever was drawn before and rebuilds
 * rank, stage badge, score and button from the stored game, so it can be called again after the
 * game changes. A press reports only the row index through the callback.
 */
#include "menus/records/RecordCellNode.h"

#include "engine/core/Text.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "menus/records/RecordArt.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// The tightening is passed as a positive number and negated here, so a larger value pulls the
// digits closer together.
MVLabelSpriteFrame* priceNumber(const std::string& text, float tightening) {
    auto* label = MVLabelSpriteFrame::create(text, "PriceNumber/p", "MainMenu/Store/PriceNumber.pvr.ccz");
    label->setCharacterOffset({-tightening, 0});
    return label;
}

Vec2 continueCaptionOffset() {
    if (MVLanguageHelper::isChinese()) return artPoint(0, 5);
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageVietnamese: return artPoint(2, 4);
        case LanguageThai: return artPoint(3, 9);
        default: return artPoint(0, 4);
    }
}

float badgeTextLift(bool isRedBadge) {
    if (MVLanguageHelper::isChinese()) return art(isRedBadge ? 3 : -1.6f);
    return art(isRedBadge ? 2 : 0);
}

}  // namespace

// The fields and the content size have to be set before reloadData, because the add steps read the
// game and the row and measure their positions from width() and height().
bool RecordCellNode::initWithGame(MVGameData* shownGame, int rowIndex, const Callback& callback,
                                  bool continueFaceForced) {
    game = shownGame;
    row = rowIndex;
    isContinueFaceForced = continueFaceForced;

    Sprite* strip = frameSprite("HistoryRecordLayer/cellBG.png");
    setContentSize(strip->contentSize());
    place(strip, center());
    reloadData(callback);
    return true;
}

// continueItem needs no discarding of its own: it is a child of the menu, goes with it, and is
// assigned anew by addButton.
void RecordCellNode::reloadData(const Callback& callback) {
    if (!game) return;
    discard(cupSprite, curRecordIDLabel, levelSprite, scorelLabel, menu);
    addRank();
    addLevelBadge();
    addScore();
    addButton(callback);
}

// Rows 0 to 2 get cup1 to cup3; row 3 has no cup and shows the number 4.
void RecordCellNode::addRank() {
    const Vec2 position{art(70), height() / 2};
    if (hasCup()) {
        cupSprite =
            place(frameSprite(format("HistoryRecordLayer/cup%d.png", row + 1)), position - artPoint(0, 4), 2);
    } else {
        curRecordIDLabel = place(recordNumber(std::to_string(row + 1), "L"), position, 1);
    }
}

// Caption and number are first joined in a group as wide as both plus the gap, so that the pair is
// centred on the badge as one. With a caption 60 wide, a gap of 18 and a number 30 wide, the
// number starts at 78 and the group is 108 wide.
void RecordCellNode::addLevelBadge() {
    Sprite* caption = captionSprite("HistoryRecordLayer/level");
    Node* number = recordNumber(std::to_string(game->getStage()));
    const float numberX = caption->width() + art(18);
    Node* text = group({numberX + number->width(), std::max(caption->height(), number->height())});
    text->place(caption, {0, text->height() / 2}, 1, anchors::kLeft);
    text->place(number, {numberX, text->height() / 2}, 1, anchors::kLeft);

    Sprite* badge =
        frameSprite(hasCup() ? "HistoryRecordLayer/levelBG_Red.png" : "HistoryRecordLayer/levelBG.png");
    levelSprite =
        place(stacked(badge, text, {0, badgeTextLift(hasCup())}), {art(249), height() - art(38)}, 2);
}

// Anchored at its right edge, so a longer score grows to the left, away from the button.
void RecordCellNode::addScore() {
    auto* score = priceNumber(MVLabelSpriteFrame::countNumberDigits(game->getScore()), art(3));
    scorelLabel = place(score, {art(341), height() - art(95)}, 2, anchors::kRight);
}

// The callback is copied into the item's own function, since the reference passed in may not
// outlive this call.
void RecordCellNode::addButton(const Callback& callback) {
    const bool isContinueFace = isContinueFaceForced || !game->getIsGameOver();
    continueItem = MVMenuItemSprite::createWithNormal(buttonNode(isContinueFace, false),
                                                      buttonNode(isContinueFace, true), [this, callback] {
                                                          if (callback) callback(row);
                                                      });
    continueItem->setTag(row);
    menu = place(Menu::create(), {}, 2, anchors::kBottomLeft);
    menu->place(continueItem, {width() - art(131), height() / 2 - art(4)}, 1);
}

// Each call builds a fresh node, as the normal and the pressed face are separate nodes. The replay
// price is read from the game here, so a changed price shows only after reloadData.
Node* RecordCellNode::buttonNode(bool isContinueFace, bool isPressed) const {
    Sprite* face = frameSprite("HistoryRecordLayer/replayBtn.png");
    if (isContinueFace) {
        stacked(face, captionSprite("HistoryRecordLayer/continue"), continueCaptionOffset());
    } else {
        const float middle = face->height() / 2;
        Node* price = priceNumber(std::to_string(game->getMagicFishForRecord()), art(5));
        face->place(price, {art(86), middle + art(4)}, 1)->setScale(1.2f);
        face->place(frameSprite("CommonResource/goldSM.png"), {art(178), middle + art(8)}, 1);
    }
    return isPressed ? dimmed(face) : face;
}
