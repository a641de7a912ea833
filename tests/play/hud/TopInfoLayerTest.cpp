/*
 * Exercises the display at the top of the game: its numbers, the offers that can be pressed, and
 * the labels and badges that come and go during a stage. The fixture is both the running game and
 * the display's delegate, so button callbacks end up in a list that tests compare in order. Tests
 * change the shared game data or player first, then call the display's update or show methods, let
 * time pass and look at the texts and sprites in the scene.
 */
#include "play/hud/TopInfoLayer.h"

#include <set>

#include "engine/scene/ProgressBar.h"
#include "support/Game.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

/// The display on its own at the top of the window.
struct Display : Game, TopInfoLayerDelegate {
    Display() : Game({.gold = 140, .stage = 7, .score = 13285}) {
        loadSheet("Game/GameLayer/Game");
        loadSheet(languageSheet("Game/GameLayer/GameText"));
        loadSheet(kCommonSheet);
        build();
    }
    // Replaces a display that is already in the scene, so a test can change the game data and call
    // this again to see what a resumed game would show.
    void build() {
        if (hud) hud->removeFromParent();
        hud = scene()->place(TopInfoLayer::create(&data()), windowSize().at(anchors::kTop), 0, anchors::kTop);
        hud->setDelegate(this);
        hud->startUpdateScore();
    }
    std::string score() const { return find<ScoreLabel>()->getString(); }

    void topInfoLayer_goldButtonAction() override { presses.emplace_back("gold"); }
    void giftBoxButtonAction() override { presses.emplace_back("gift"); }
    void mysteryBoxItemAction() override { presses.emplace_back("mystery"); }
    void mysteryBoxLockItemAction() override { presses.emplace_back("lock"); }

    TopInfoLayer* hud = nullptr;
    std::vector<std::string> presses;
};

TEST(HeadsUpDisplay, ShowsTheGameAndThePlayerAsOfItsLastRefresh) {
    Display game;
    EXPECT_THAT(game.texts(), testing::UnorderedElementsAre("0", "7", "15000", "13285", "140"));

    // The changes to the player and the stage reach the screen through the four update calls
    // below. Gold goes from 140 to 100, and stage 8 brings the target from 15000 to 17000, while
    // the score stays at 13285.
    game.user().setHighScore(18420);
    game.user().addGoldNumber(-40);
    game.data().setStage(8);
    game.hud->updateHeighScore();
    game.hud->updateGoldNumberLabel();
    game.hud->updateStageLable();
    game.hud->updateTargetLable();
    EXPECT_THAT(game.texts(), testing::UnorderedElementsAre("18420", "8", "17000", "13285", "100"));
}

TEST(HeadsUpDisplay, AnOfferIsPressedOnceAndNothingIsPressedWhileLocked) {
    Display game;
    game.hud->showGiftBox();
    game.wait(0.6f);
    // Remembered as a point because the gift box and both mystery offers appear in the same place,
    // and because taps must still land there when the offer under them has changed or gone.
    const Vec2 offer = game.sprites("Game/giftBoxPoint.png").at(0)->parent()->worldPosition();
    // The wait lets the offer finish its entrance. The second tap follows at once and must not
    // reach the delegate again.
    const auto tapOfferTwice = [&] {
        game.wait(0.6f);
        game.tapAt(offer);
        game.tapAt(offer);
    };

    game.hud->layerIsLock();
    game.tap("Game/goldButton.png");
    tapOfferTwice();
    EXPECT_THAT(game.presses, IsEmpty());

    game.hud->layerIsUnlock();
    game.tap("Game/goldButton.png");
    tapOfferTwice();
    // An uncollected mystery box reports "mystery"; one already collected takes the locked form
    // and reports "lock".
    for (const bool isCollected : {false, true}) {
        game.user().setDidGainMysteryBox(isCollected);
        game.hud->showMysteryBoxSprite();
        tapOfferTwice();
    }
    EXPECT_THAT(game.presses, ElementsAre("gold", "gift", "mystery", "lock"));
    EXPECT_EQ(game.audio.count("EffectButton"), 3);
}

TEST(HeadsUpDisplay, AnOfferLeavesWheneverItIsWithdrawn) {
    Display game;
    std::set<const SpriteFrame*> wrappings;
    // The offers are withdrawn after 0 to 39 frames, so the withdrawal falls at many different
    // moments of their entrance. Showing the gift box twice also checks that a repeated call
    // leaves no second box behind.
    for (int frames = 0; frames < 40; ++frames) {
        game.hud->showGiftBox();
        game.hud->showGiftBox();
        game.hud->showMysteryBoxSprite();
        // Wrappings are gathered by frame pointer in a set, so repeats count once. The rounds
        // together must have produced the four looks.
        for (const char* look : {"", "2", "3", "4"}) {
            for (const Sprite* box : game.sprites(std::string("Game/giftBox") + look + ".png"))
                wrappings.insert(box->frame());
        }
        game.wait(static_cast<float>(frames) * Stage::kFrame);
        game.hud->hiddenGiftBox();
        game.hud->hiddenMysteryBoxAction();
        game.wait(0.2f);
        ASSERT_EQ(game.all<MenuItem>().size(), 1u) << "withdrawn after " << frames << " frames";
    }
    EXPECT_EQ(wrappings.size(), 4u);
}

TEST(HeadsUpDisplay, TheLockFillsOverFiveStages) {
    Display game;
    game.user().setDidGainMysteryBox(true);
    // The fill is the number of stages passed in the current group of five, at 20 percent apiece:
    // stage 5 gives 4 * 20 = 80, stage 6 starts over at 0, and stage 12 gives 20.
    for (const auto& [stage, percent] : {std::pair{1, 0}, {5, 80}, {6, 0}, {12, 20}}) {
        game.user().setLevelForMysteryBox(stage);
        game.hud->showMysteryBoxSprite();
        EXPECT_EQ(game.find<ProgressBar>()->percentage(), percent);
    }
}

TEST(HeadsUpDisplay, APreviewReplacesTheLastAndOutlivesOneThatIsFading) {
    Display game;
    game.hud->showPointWillGetLable(2);
    game.wait(3.5f);
    // The first preview is still fading when the next two are requested. Its end must not take the
    // newest one with it, and the preview for 3 must give way to the one for 15.
    game.hud->hiddenPointWillGetLable();
    game.hud->showPointWillGetLable(3);
    game.hud->showPointWillGetLable(15);
    game.wait(4);
    ASSERT_EQ(game.all<Label>().size(), 1u);
    EXPECT_EQ(game.find<Label>()->getString(), "15 cats, 1125 points");
    // The last preview leaves without being hidden: it is still there after 4 seconds and gone 0.3
    // seconds later.
    game.wait(0.3f);
    EXPECT_FALSE(game.find<Label>());
}

TEST(HeadsUpDisplay, TheBadgeFliesToWhereAResumedGameShowsIt) {
    Display game;
    const auto badges = [&] { return game.sprites("GameText/StageClear.png"); };
    game.hud->showLevelClearedSprite();
    game.wait(1.65f);
    // In flight the badge is drawn by more than three sprites; once it has landed a single one may
    // remain.
    EXPECT_GT(badges().size(), 3u);
    game.wait(0.3f);
    ASSERT_EQ(badges().size(), 1u);
    const Rect rest = badges()[0]->boundingBox();

    game.data().setIsStageCleared(true);
    game.build();
    // The resumed display places the badge directly, without the flight, so the two positions must
    // agree or the badge would jump after a restart.
    EXPECT_LT((badges().at(0)->boundingBox().origin - rest.origin).length(), 0.01f);
    game.hud->enterNextStageGame();
    game.wait(0.2f);
    EXPECT_THAT(badges(), IsEmpty());
}

TEST(HeadsUpDisplay, TheEndBonusSinksWithTheSweepAndThenRunsIntoTheScore) {
    Display game;
    game.hud->showBonusLabel(12);
    game.wait(0.7f);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Bonus 2000", "Cats left: 12"}));
    // The sweep reports the shrinking bonus and then repeats zero. The repeats must not add
    // sounds, so the total stays at three effects.
    for (const int bonus : {720, 380, 0, 0, 0}) game.hud->updateBonusLabel(bonus);
    EXPECT_EQ(game.audio.effects.size(), 3u);

    // The full bonus is in the game data before the animation starts; the labels catch up over the
    // returned six seconds. Halfway, 1000 of the 2000 has moved, giving 13285 + 1000 = 14285.
    game.data().addScore(2000);
    EXPECT_EQ(game.hud->showAddBonus(2000), 6);
    game.step(3);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Bonus 1000", "14285"}));
    game.wait(3);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Bonus 0", "15285"}));

    game.hud->enterNextStageGame();
    game.wait(0.2f);
    EXPECT_FALSE(game.find<Label>());
}

TEST(HeadsUpDisplay, TheNextMoveCountsOnFromAContinuesBonus) {
    Display game;
    game.data().addScore(200);
    game.hud->showPlayOnBonusLabel(200, windowSize().center());
    EXPECT_THAT(game.texts(), Contains("200"));
    // The returned duration tells the caller how long to wait before hiding the bonus label and
    // handing the score back to its normal counting.
    game.wait(game.hud->showAddPlayOnBonus(200));
    game.hud->hiddenPlayOnBonusLabel();

    game.hud->startUpdateScore();
    game.data().addScore(20);
    game.hud->updateScoreLabel(true);
    game.step();
    // 13285 + 200 is 13485, and the 20 new points are too few to move the text in one frame. A
    // label that had not taken over the bonus would still be near 13285 here.
    EXPECT_EQ(game.score(), "13485");

    // The duration does not simply grow with the bonus: 9999 points take 21.998 seconds, while one
    // more point brings it down to 3. Callers should therefore use the returned value.
    for (const auto& [bonus, seconds] : {std::pair{100, 2.5f}, {9999, 21.998f}, {10000, 3.f}}) {
        EXPECT_FLOAT_EQ(game.hud->showAddPlayOnBonus(bonus), seconds);
    }
}

}  // namespace
