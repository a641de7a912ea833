/*
 * Composes the tip board from picture frames and manages the two sheets they come from, which have
 * to be loaded before tipBoard() is called.
 */
#include "menus/guide/TipBoard.h"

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
    unloadSheet(languageSheet(kTextSheet));
}

Sprite* tipBoard(const char* tip, const char* cat) {
    Sprite* board = frameSprite("GuideLayer/historyRecordBG.png");
    board->place(frameSprite(tip), {board->width() - art(214), board->height() - art(115)}, 1);
    Sprite* speaker = frameSprite(cat);
    // The cat's feet meet the board's bottom and it juts out left by a tenth of its width: 200
    // wide, it starts at 100 - 120 = -20.
    board->place(speaker, {speaker->width() / 2, speaker->height()}, 1, {0.6f, 1});
    return board;
}
