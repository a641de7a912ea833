/*
 * Opens the colour picker alone in a scene, with the test as its delegate, and taps its cats by
 * their pictures. The fixture writes down choices and dismissals, so a test can tell a refused tap
 * from an accepted one. Between them the tests cover where the picker stands and when it must not
 * answer.
 */
#include "play/board/MagicStarLayer.h"

#include "foundation/resolution/Art.h"
#include "support/Game.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A picker that is open on a blue cat in column 5, where the play scene has it.
struct Picking : Game, MagicStarLayerDelegate {
    explicit Picking(int row = 3) {
        loadSheet("Game/GameLayer/Game");
        loadSheet("Game/BottomLayer/BottomLayer");
        open(row);
    }
    // Does not remove a picker that is already open, so a caller that opens a second one takes the
    // first away beforehand.
    void open(int row) {
        // The half tiles lead to the middle of the cell: column 5, row 3 lies 5.5 tiles right of
        // the board's corner and 3.5 above it.
        cat = artPoint(2, 139) + Vec2{5.5f, static_cast<float>(row) + 0.5f} * MVGameData::getGameTileSize();
        picker = MagicStarLayer::create(StarData::create(StarBlue, 5, row), cat);
        picker->setDelegate(this);
        picker->showInNode(scene());
        wait(0.4f);
    }

    void magicStarLayerDidDismiss() override { ++dismissals; }
    void magicStarLayerTouch(const Vec2& cell, StarValue colour) override {
        choices.emplace_back(cell, colour);
    }
    void magicStarLayerShowBuyToolsLayer() override {}

    Vec2 cat;
    MagicStarLayer* picker = nullptr;
    std::vector<std::pair<Vec2, StarValue>> choices;
    int dismissals = 0;
};

TEST(ColourPicker, PointsAtItsCatFromAboveOrNearTheTopFromBelow) {
    Picking game;
    // The place where the tutorial expects the red cat; moving the picker's layout would make the
    // tutorial point beside it.
    const Vec2 tutorialsRedCat = artPoint(126, 559);
    EXPECT_LT((game.sprites("Game/Cat1.png").at(0)->toWorld(artPoint(44, 44)) - tutorialsRedCat).length(),
              0.5f);

    // Up to row 6 the picker stands above its cat, and at row 7 it changes to below. The sign
    // turns both distances positive, so one check serves for both.
    for (const auto& [row, side] : {std::pair{6, 1.f}, {7, -1.f}}) {
        game.picker->removeFromParent();
        game.open(row);
        const Sprite* arrow = game.sprites("BottomLayer/arrow.png").at(0);
        // The tip is the middle of the arrow picture's lower edge. Going through toWorld keeps
        // this true when the arrow is turned round.
        const Vec2 tip = arrow->toWorld({arrow->width() / 2, 0}) - game.cat;
        EXPECT_NEAR(tip.x, 0, 0.01f);
        EXPECT_NEAR(tip.y * side, art(52), art(14));
    }
}

TEST(ColourPicker, RefusesTheCatsOwnColourAndTakesOneOtherChoice) {
    Picking game;
    game.tap("Game/Cat2.png");
    EXPECT_TRUE(game.shows("Game/forbid.png"));
    // A refusal leaves the picker open for another try, but the first accepted choice shuts it to
    // further ones: the tap on Cat5 adds neither a choice nor a sound.
    game.tap("Game/Cat4.png");
    game.tap("Game/Cat5.png");
    EXPECT_THAT(game.choices, ElementsAre(std::pair{Vec2{5, 3}, StarYellow}));
    EXPECT_THAT(game.audio.effects, ElementsAre("EffectError", "EffectSelectStar"));
}

TEST(ColourPicker, TakesNoChoiceInTheTutorialWithoutAFishOrOnItsWayOut) {
    Picking game;
    game.picker->layerIslock();
    game.tap("Game/Cat1.png");
    // Undoes the tutorial's lock, so that the next tap can be refused only for want of a fish.
    game.picker->getMenu()->setEnabled(true);

    game.user().addPropCountNumber(PropMagicFish, -99);
    game.tap("Game/Cat1.png");
    // With a fish in stock again, the last tap can fail only because the picker is leaving.
    game.user().addPropCountNumber(PropMagicFish, 1);

    game.picker->dismiss();
    game.tap("Game/Cat1.png");
    // A second dismissal on the way out must not be reported again, hence the single one counted
    // below.
    game.picker->dismiss();
    game.wait(0.3f);
    EXPECT_THAT(game.choices, IsEmpty());
    EXPECT_EQ(game.dismissals, 1);
    EXPECT_FALSE(game.find<MagicStarLayer>());
}

}  // namespace
