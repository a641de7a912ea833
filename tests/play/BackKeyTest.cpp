/*
 * Tests what the back key does in play. A table pairs each dialog with a function that opens it, a
 * check that it is open, and whether the key should close it; one parameterised test then runs
 * every row in a new game. The helper functions build on one another, so that the gift panel, for
 * example, is reached through the guide and the pick. Two further tests press the key at moments
 * when it must not cut something short.
 */
#include "menus/guide/GuideLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "rewards/gift/GiftBoxSprite.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/gift/PickGiftBoxLayer.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "rewards/props/BuyToolsLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "rewards/store/StoreAlertLayer.h"
#include "support/Game.h"

namespace {

// Turns the pointer from `find` into a plain function per dialog, which fits the function pointers
// in Case.
template <class Dialog>
bool isOpen(Game& game) {
    return game.find<Dialog>();
}

void tapProp(Game& game, PropID id) {
    game.tapAt(findPropKind(id)->buttonPosition());
    game.wait(0.5f);
}

/// Starts the stage at which the prop is new.
void meetProp(Game& game, PropID id) {
    // Clearing the flag makes the prop count as new again, and its unlock level replaces the stage
    // the game was created with.
    PropData* prop = game.user().getPropWithID(id);
    prop->setDidShowUnlock(false);
    game.data().setStage(prop->getUnlockLevel());
    game.play();
    game.wait(1);
}

void openShuffleTutorial(Game& game) {
    meetProp(game, PropShuffle);
    game.tap(game.find<engine::MenuItem>());
}

void openGiftGuide(Game& game) {
    game.user().setDidGideGiftBox(false);
    game.play();
    game.wait(3);
}

void openGiftPick(Game& game) {
    openGiftGuide(game);
    game.tap(game.find<engine::MenuItem>());
    game.wait(2);
}

void openGiftPanel(Game& game) {
    openGiftPick(game);
    game.tap(game.find<GiftBoxSprite>());
}

// A box already collected is shown locked, so the same flag sets the state and chooses the picture
// to tap.
void openMysteryOffer(Game& game, bool isLocked) {
    game.user().setDidGainMysteryBox(isLocked);
    game.play();
    game.wait(1);
    game.tap(isLocked ? "Game/mysteryBoxLock.png" : "Game/mysteryBox.png");
}

void openOffer(Game& game) {
    // The player starts with three of each prop. Taking the bombs down to zero makes the tap open
    // the offer instead of aiming a bomb.
    game.user().addPropCountNumber(PropBombs, -3);
    game.play();
    tapProp(game, PropBombs);
}

void openStoreOverAlert(Game& game) {
    // With this flag set, continuing is no longer free and the button leads to the store, which
    // opens over the alert.
    game.user().setDidPlayOnGame(true);
    game.play();
    game.loseStage();
    game.tap("AlertLayer/continueBtn.png");
}

void openPicker(Game& game) {
    game.play();
    tapProp(game, PropMagicFish);
    game.tapCell(2, 2);
}

void openRatePrompt(Game& game) {
    appInfo().setDidRate(false);
    // The prompt belongs to the third passed stage, so two are counted in advance and the win
    // below is the third.
    appInfo().addPlayGameNum(2);
    game.play();
    game.winStage();
}

// One row of the table. `isBelow` may be null, which means there is nothing underneath to check.
struct Case {
    const char* name;
    void (*open)(Game&);
    bool (*isOpen)(Game&);
    bool closes;
    /// What lies below, and must stay.
    bool (*isBelow)(Game&) = nullptr;
};

// The lambdas capture nothing and so convert to function pointers; the comma inside them runs two
// calls in order. The last row has no dialog and looks for the picture of the aimed prop instead.
const Case kCases[] = {
    {"Tutorial", openShuffleTutorial, isOpen<GuideToolsLayer>, false},
    {"GiftGuide", openGiftGuide, isOpen<GuideLayer>, false},
    {"NewProp", [](Game& game) { meetProp(game, PropRockets); }, isOpen<PropUnlockLayer>, false},
    {"MysteryBox", [](Game& game) { openMysteryOffer(game, false); }, isOpen<MysteryBoxLayer>, false},
    {"StageClear", [](Game& game) { game.play(), game.winStage(); }, isOpen<GameSuccessLayer>, false},
    {"RatePrompt", openRatePrompt, isOpen<RateUsLayer>, false},
    {"Store", [](Game& game) { game.play(), game.tap("Game/goldButton.png"); }, isOpen<StoreAlertLayer>,
     true},
    {"StoreOverAlert", openStoreOverAlert, isOpen<StoreAlertLayer>, true, isOpen<AlertLayer>},
    {"StoreOverOffer", [](Game& game) { openOffer(game), game.tap("CommonResource/goldAdd.png"); },
     isOpen<StoreAlertLayer>, true, isOpen<BuyToolsLayer>},
    {"Offer", openOffer, isOpen<BuyToolsLayer>, true},
    {"GiftPick", openGiftPick, isOpen<PickGiftBoxLayer>, false},
    {"GiftPanel", openGiftPanel, isOpen<OpenGiftBoxLayer>, true},
    {"ColourPicker", openPicker, isOpen<MagicStarLayer>, false},
    {"MysteryLock", [](Game& game) { openMysteryOffer(game, true); }, isOpen<MysteryBoxLockLayer>, true},
    {"Pause", [](Game& game) { game.play(), game.back(); }, isOpen<PauseLayer>, true},
    {"AimedProp", [](Game& game) { game.play(), tapProp(game, PropRockets); },
     [](Game& game) { return game.shows("BottomLayer/rocketBig.png"); }, false},
};

// GoogleTest finds this by argument lookup and uses the text as the test's name, so names must be
// unique and made of letters, digits or underscores.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BackKeyInPlay : public testing::TestWithParam<Case> {};

TEST_P(BackKeyInPlay, AnswersOnlyWhatIsInFront) {
    const Case& c = GetParam();
    // Stage 6 is late enough for gifts and is one where the mystery box is full, which the rows
    // that don't set a stage rely on.
    Game game({.stage = 6});
    c.open(game);
    // Lets the opening animation finish, so that a key press without effect is the dialog's own
    // answer and not just bad timing.
    game.wait(5);
    ASSERT_TRUE(c.isOpen(game));

    game.back();
    game.wait(1);
    EXPECT_EQ(c.isOpen(game), !c.closes);
    EXPECT_TRUE(!c.isBelow || c.isBelow(game));
    // One press must not close the front dialog and also pause the game behind it. For the Pause
    // row it shows that the panel is not opened again.
    EXPECT_FALSE(game.find<PauseLayer>());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BackKeyInPlay, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

TEST(BackKeyInPlayScene, HeldDownFromTheLastMoveOnItEndsTheGameOnce) {
    Game game({.board = kOneMoveLeft});
    game.play();
    game.removeGroup(0, 1);
    // Presses the key on each frame from the last move until the play scene is gone, through the
    // bonus and the panels; the limit turns an endless game into a failure.
    for (int frame = 0; game.find<GameLayer>(); ++frame) {
        ASSERT_LT(frame, 20 * 60);
        ASSERT_FALSE(game.find<PauseLayer>());
        game.back();
    }
    // A press handled twice at the end would play the sound or file the game a second time.
    EXPECT_EQ(game.audio.count("EffectGameOver"), 1);
    EXPECT_EQ(game.user().records().size(), 1u);
}

TEST(BackKeyInPlayScene, CannotCutAGiftShortWhileItsCoinsAreCounted) {
    Game game({.stage = 3});
    openGiftPanel(game);
    game.wait(5);
    game.tap("VideoGiftLayer/normalButton.png");
    // The press comes right after the reward is taken, while the coins are still being counted.
    game.back();
    EXPECT_FALSE(game.find<OpenGiftBoxLayer>()->getIsDismissing());
}

}  // namespace
