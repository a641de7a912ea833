// The play scene on each screen that the game must fit, with and without an ad banner.

#include "engine/core/Text.h"
#include "platform/ads/MVAdController.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "support/Gallery.h"
#include "support/Props.h"
#include "support/ScriptedAds.h"

using namespace engine;

namespace {

// Height over width runs from 1.33 at 1536x2048 to 2.17 at 1080x2340, so the layout is tried in a
// squat window as well as in a narrow one.
constexpr Size kScreens[] = {{480, 800}, {720, 1280}, {1080, 2340}, {1536, 2048}};

/// Pictures may reach this far past the edge that they stand against: their rims are clear.
constexpr float kBleed = 5;

// Serves both the failure trace and the screenshot's file name, as in "720x1280-banner". The cast
// to int keeps to_string from adding decimals.
std::string nameOf(Size screen, bool withBanner) {
    const auto side = [](float pixels) { return std::to_string(static_cast<int>(pixels)); };
    return side(screen.width) + 'x' + side(screen.height) + (withBanner ? "-banner" : "");
}

Rect worldBox(const Node* node) { return node->toWorldTransform().bounds({{}, node->contentSize()}); }

Rect unite(const Rect& a, const Rect& b) {
    return Rect::spanning({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                          {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

/// Where the visible sprites of `root` lie, in the world.
Rect inkOf(const Node* root) {
    // Stays unset until a sprite counts; starting from a default Rect would stretch the union to
    // that rectangle as well.
    std::optional<Rect> ink;
    const std::function<void(const Node*)> visit = [&](const Node* node) {
        // A hidden node ends the walk for its whole branch, whereas a clear or empty sprite below
        // is left out alone and its children are still visited.
        if (!node->isVisible()) return;
        if (dynamic_cast<const Sprite*>(node) && node->opacity() > 0 && node->contentSize().width > 0)
            ink = ink ? unite(*ink, worldBox(node)) : worldBox(node);
        for (const Node* child : node->children()) visit(child);
    };
    visit(root);
    return ink.value_or(Rect{});
}

/// The part of the window that the banner leaves free.
Rect freeWindow() { return {{}, {windowSize().width, windowSize().height - morvek::topInset()}}; }

// The four checks are EXPECTs, so a part that sticks out on two sides reports both. Against a left
// edge at 0, a part that begins at -5 passes and one at -6 fails.
void expectInside(const Rect& part, const Rect& whole, const char* what) {
    EXPECT_GE(part.minX(), whole.minX() - kBleed) << what;
    EXPECT_LE(part.maxX(), whole.maxX() + kBleed) << what;
    EXPECT_GE(part.minY(), whole.minY() - kBleed) << what;
    EXPECT_LE(part.maxY(), whole.maxY() + kBleed) << what;
}

// Starts from the first cat that is found, so the board must hold at least one. That cat is united
// with itself once more in the loop, which changes nothing.
Rect catsOf(const Game& game) {
    Rect cats = worldBox(game.find<StarSprite>());
    for (const StarSprite* cat : game.all<StarSprite>()) cats = unite(cats, worldBox(cat));
    return cats;
}

/// Plays a stage through each of the scene's screens on every screen size, and holds what each shows to
/// the part of the window that is free for it.
TEST(Gallery, PlaySceneOnEveryScreen) {
    for (const Size screen : kScreens) {
        for (const bool withBanner : {false, true}) {
            const std::string name = nameOf(screen, withBanner);
            SCOPED_TRACE(name);
            // The game is built inside the callback, so each pairing of screen and banner starts
            // from the same profile, stage and score and inherits nothing from the one before.
            inOwnProcess([&] {
                Game game({.on = {.frame = screen}, .gold = 140, .stage = 7, .score = 13285});
                ScriptedAds ads(game);
                // The banner is up before the scene is opened, so the scene is laid out with the
                // inset already in force.
                if (withBanner) ads.showBanner();
                const auto look = [&](const std::string& step) {
                    // Any value of the variable turns the pictures on, since only its presence is
                    // tested. The measurements below run either way.
                    if (std::getenv("ZUNDRA_SCREENSHOTS"))
                        game.screenshot(format("screens-%s/%s", step.c_str(), name.c_str()));
                };

                game.play();
                // The first tap only selects, so the picture shows a selected group; the second
                // tap on the same cell, after the checks, removes it.
                game.tapCell(4, 4);
                game.wait(0.5f);
                look("play");
                const Rect bar = inkOf(game.find<BottomLayer>());
                const Rect cats = catsOf(game);
                expectInside(inkOf(game.find<TopInfoLayer>()), freeWindow(), "display");
                expectInside(bar, freeWindow(), "bar");
                expectInside(cats, freeWindow(), "board");
                // Measured from the bar's upper edge less the clear rim, so the cats may dip up to
                // 5 into the bar's box. The score's check below grants no such rim.
                EXPECT_GE(cats.minY(), bar.maxY() - kBleed) << "the board stands on the bar";
                EXPECT_GE(worldBox(game.sprites("Game/ScoreBG.png").at(0)).minY(), cats.maxY())
                    << "the score is above the board";
                game.tapCell(4, 4);
                game.waitForBoard();

                selectProp(game, PropRockets);
                look("prop");
                expectInside(inkOf(game.find<BottomLayer>()), freeWindow(), "prop banner");
                game.tapAt(propButton(PropRockets));
                game.wait(0.5f);

                game.tap("BottomLayer/pause.png");
                // The panel ignores taps while it comes in, and half a second is still too early
                // for one. The longer wait lets the tap on cell 9, 9 close it.
                game.wait(0.8f);
                look("pause");
                expectInside(inkOf(game.find<PauseLayer>()), freeWindow(), "pause panel");
                game.tapCell(9, 9);
                game.wait(0.8f);

                game.loseStage();
                look("continue");
                expectInside(inkOf(game.find<AlertLayer>()), freeWindow(), "continue alert");
                // Continuing brings the board back, which winStage needs for the last part of the
                // tour.
                game.tap("AlertLayer/continueBtn.png");
                game.waitForBoard();

                game.winStage();
                look("stage-clear");
                // Two pictures are measured here instead of calling inkOf on the layer, so its
                // other sprites have no say in the result.
                expectInside(worldBox(game.sprites("Game/GameSuccessLayerBG.webp").at(0)), freeWindow(),
                             "stage-clear panel");
                expectInside(worldBox(game.sprites("GameSuccessLayer/Crown.png").at(0)), freeWindow(),
                             "crown");
            });
            // Ends the tour at the first screen that fails, so the report is about that one and is
            // not followed by the same complaint for the rest.
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
