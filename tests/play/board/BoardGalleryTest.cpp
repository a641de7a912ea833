/*
 * Puts a board and its display together without the play scene and takes four pictures of moments
 * that are hard to reach by play. It drives both directly, so what the scene would normally pass
 * between them is called by hand here. The steps build on one another: the group selected for the
 * first picture is removed for the second, and the picker opens on the board that remains.
 */
#include "foundation/resolution/Art.h"
#include "play/board/MagicStarLayer.h"
#include "play/board/StarLayer.h"
#include "play/hud/TopInfoLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace {

// Rows run from the top down to the floor, digits are colours, and a dot or a short row leaves
// cells empty.
const BoardPicture kMidGame{"333.14",     "555324.4",   "14131445",   "1152444224", "1152553333",
                            "2222442443", "2555553434", "5523453443", "3443355555", "2222554444"};

TEST(Gallery, BoardAndDisplay) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 140, .stage = 7, .score = 13285, .board = kMidGame});
        game.user().setHighScore(18420);
        for (const char* sheet : {"Game/GameLayer/Game", "Game/BottomLayer/BottomLayer", kCommonSheet})
            loadSheet(sheet);
        loadSheet(languageSheet("Game/GameLayer/GameText"));

        game.add(backdrop("Game/GameBG.webp"));
        StarLayer* board = game.scene()->place(StarLayer::create(&game.data()), artPoint(2, 139));
        TopInfoLayer* hud = game.scene()->place(TopInfoLayer::create(&game.data()),
                                                windowSize().at(anchors::kTop), 0, anchors::kTop);
        game.wait(board->showStars() + 0.1f);

        // Column 5, row 2 belongs to a group of 15 purple cats, which is the count handed to the
        // display on the next line. The second touch on this cell removes them.
        board->touchAtPosition(board->positionWithPos(5, 2));
        hud->showPointWillGetLable(15);
        game.user().setDidGainMysteryBox(false);
        hud->showMysteryBoxSprite();
        game.wait(0.5f);
        snapshot(game, "board-selection");

        board->touchAtPosition(board->positionWithPos(5, 2));
        game.user().setDidGainMysteryBox(true);
        game.user().setLevelForMysteryBox(9);
        hud->showMysteryBoxSprite();
        hud->showLevelClearedSprite();
        game.wait(1);
        snapshot(game, "board-removal");

        hud->hiddenMysteryBoxAction();
        hud->showGiftBox();
        game.wait(4);
        board->showShadeForMagicFish(0, 4);
        MagicStarLayer::create(game.data().starDataWithPos(0, 4),
                               board->toWorld(board->positionWithPos(0, 4)))
            ->showInNode(game.scene());
        game.wait(0.4f);
        snapshot(game, "board-picker");

        game.find<MagicStarLayer>()->dismiss();
        // The picker was given no delegate, so its dismissal does not reach the board and the
        // shade has to be lifted separately.
        board->hiddenShadeForMagicFish();
        hud->showBonusLabel(12);
        game.wait(0.3f);
        board->replaceStarAtPos({4, 2}, StarRed, false);
        // A recolouring takes 0.6 seconds, so the picture catches it shortly before its end.
        game.wait(0.5f);
        snapshot(game, "board-bonus");
    });
}

}  // namespace
