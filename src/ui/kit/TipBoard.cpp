/*
 * Builds a guide's speech board with its cat, and a hand that pulses over a spreading ripple.
 */
#include "ui/kit/TipBoard.h"

#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "MainMenu/GuideLayer/GuideLayer";
constexpr const char* kTextSheet = "MainMenu/GuideLayer/GuideLayerText";

}  // namespace

void loadGuideSheets() {
    loadSheet(kSheet);
    loadSheet(languageSheet(kTextSheet));
}

void unloadGuideSheets() {
    unloadSheet(kSheet);
    // The name follows the language at the time of the call, so it matches the loaded sheet only
    // while the language is unchanged.
    unloadSheet(languageSheet(kTextSheet));
}

Sprite* tipBoard(const char* tip, const char* cat) {
    Sprite* board = frameSprite("GuideLayer/historyRecordBG.png");
    board->place(frameSprite(tip), {board->width() - art(214), board->height() - art(115)}, 1);
    Sprite* speaker = frameSprite(cat);
    // A cat 100 wide has its left edge at 50 - 60 = -10, a little outside the board, and its lower
    // edge on the board's.
    board->place(speaker, {speaker->width() / 2, speaker->height()}, 1, {0.6f, 1});
    return board;
}

Sprite* pointingHand() {
    Sprite* hand = frameSprite("CommonResource/hands.png");
    hand->run(forever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)})));
    Sprite* ripple =
        hand->place(frameSprite("CommonResource/whiteCircle.png"), {art(15), hand->height() - art(13)}, -1);
    // The last two steps take no time: they bring the ripple back to nothing and to full opacity
    // for the next round.
    ripple->run(forever(sequence({together({scaleTo(1, art(3.2f)), fadeOut(1)}), scaleTo(0, 0), fadeIn(0)})));
    return hand;
}
