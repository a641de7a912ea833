/*
 * Walks through the tutorial that introduces each prop, from the unlock dialog through the guided
 * taps to a board that is open again. followTutorial holds the shared path and its checks, and
 * hands each step's name to a callback, which the picture tests use to take snapshots. The other
 * tests vary what surrounds it: a new player's progress through the stages, a bar raised by an ad
 * banner, and a board on which the fish is collected and then used without the guided steps.
 */
#include "menus/guide/GuideLayer.h"
#include "menus/rate/RateUsLayer.h"
#include "play/GameLayer.h"
#include "rewards/gift/GiftBoxSprite.h"
#include "rewards/gift/OpenGiftBoxLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "support/Gallery.h"
#include "support/Props.h"
#include "support/ScriptedAds.h"

using namespace engine;

namespace {

using Look = std::function<void(const std::string& step)>;

// Measured in world coordinates, so nodes under different parents can be compared.
float gap(const Node* a, const Node* b) {
    const Vec2 between = a->worldPosition() - b->worldPosition();
    return std::hypot(between.x, between.y);
}

void expectArrowAbove(Game& game, const Node* button) {
    const Vec2 tip = game.sprites("GuideLayer/arrow.png").at(0)->worldPosition();
    EXPECT_NEAR(tip.x, button->worldPosition().x, 0.01f);
    // Half the height above the button's position is its upper edge; with a position of 100 and a
    // height of 60, the arrow may be anywhere from 110 to 150.
    EXPECT_NEAR(tip.y, button->worldPosition().y + button->scaledSize().height / 2, 20);
}

/// From the unlock dialog to the open board after the free use. `look` is called at each step.
void followTutorial(
    Game& game, PropID id, const Look& look = [](const std::string&) {}) {
    const PropKind& kind = *findPropKind(id);
    waitForUnlockDialog(game);
    EXPECT_TRUE(game.shows(kind.unlockText));
    look("unlock");
    game.tap("PropUnlockLayer/collect");

    const Node* button = waitForTutorialStep(game);
    EXPECT_TRUE(game.shows(kind.guideText));
    const std::vector<Sprite*> icons = game.sprites(kind.icon);
    // Both icons are indexed below, so a wrong count has to end the function here. It ends only
    // this function; the calling test goes on.
    ASSERT_EQ(icons.size(), 2u) << "the bar's button and the tutorial's";
    EXPECT_LT(gap(icons[0], icons[1]), 0.01f);
    expectArrowAbove(game, button);
    look("button");
    game.tap(button);

    // The fish needs a colour as well, so its last guided tap lies over the picker's red cat. The
    // other props end with a tap on the circle.
    if (id == PropMagicFish) {
        const Node* red = waitForTutorialStep(game);
        EXPECT_LT(gap(red, pickerCat(game, StarRed)), 0.5f);
        EXPECT_NEAR(red->scaledSize().width, pickerCat(game, StarRed)->scaledSize().width, 0.01f);
        expectArrowAbove(game, red);
        look("aim");
        game.tap(red);
    } else {
        game.wait(0.6f);
        look("aim");
        game.tap("CommonResource/whiteCircle.png");
    }
    game.waitForBoard();
    EXPECT_EQ(timesUsed(game, id), 1);
    // The prop was used once and three are still in stock, so the guided use was not taken from
    // it.
    EXPECT_EQ(stock(id), 3);
}

void openFirstGiftBox(Game& game) {
    game.wait(1.5f);
    game.tap("Game/giftBox.png");
    game.wait(1.5f);
    game.tap(game.find<GiftBoxSprite>());
    game.wait(2);
    game.tap("VideoGiftLayer/normalButton.png");
    game.waitUntil([&] { return !game.find<OpenGiftBoxLayer>(); });
}

void passStage(Game& game) {
    game.winStage();
    game.wait(1);
    // The rating prompt does not come after every stage, and has to be gone before nextStage.
    if (auto* prompt = game.find<RateUsLayer>()) {
        prompt->dismiss();
        game.wait(1);
    }
    game.nextStage();
    if (game.find<GuideLayer>()) openFirstGiftBox(game);
}

TEST(PropTutorials, ANewPlayerMeetsEachPropAtItsStage) {
    Game game({.asSaved = true});
    game.launch();
    game.wait(1);
    game.tap("newUserLayer/sure");
    game.wait(4);
    game.tap("MainMenu/NewGame");
    game.waitForBoard();
    game.tapAt(propButton(PropMagicFish));
    EXPECT_FALSE(game.find<BottomLayer>()->getIsLocked()) << "a padlock does not react";

    // Relies on kAllProps being in order of unlock level. A prop that unlocked before its turn
    // would trip the first assertion in the loop.
    for (std::size_t padlocks = 4; const PropID id : kAllProps) {
        SCOPED_TRACE(testing::Message() << "prop " << id);
        while (game.data().getStage() < game.user().getPropWithID(id)->getUnlockLevel()) {
            ASSERT_FALSE(game.find<PropUnlockLayer>());
            ASSERT_EQ(game.sprites("BottomLayer/lock.png").size(), padlocks);
            passStage(game);
        }
        followTutorial(game, id);
        EXPECT_EQ(game.sprites("BottomLayer/lock.png").size(), --padlocks);
        if (id == PropMagicFish) {
            // The red cat has joined two groups, which wait selected.
            const int score = game.data().getScore();
            game.tapCell(5, 3);
            // The score is compared with that of a group of 19 cats, which is reached only if the
            // recoloured cat really joined its neighbours.
            EXPECT_GE(game.data().getScore() - score, MVGameData::scoreWithStarNumber(19));
            game.waitForBoard();
        }
        // An ordinary use this time, so the stock goes from 3 to 2.
        useProp(game, id, 1, 1);
        game.waitForBoard();
        EXPECT_EQ(stock(id), 2);
    }
}

TEST(PropTutorials, FitARaisedBarUnderAnAdBanner) {
    // These two cover both endings of the tutorial, the one with the picker and the one without.
    for (const PropID id : {PropMagicFish, PropBombs}) {
        inOwnProcess([&] {
            Game game({.on = {.frame = {1080, 2340}}});
            game.java.answer("getChannel", 1);
            ScriptedAds ads(game);
            prepareUnlock(game, id);
            game.play();
            ads.showBanner();
            // Without a raised bar the rest would pass and prove nothing about the banner.
            ASSERT_TRUE(isBarRaised());
            followTutorial(game, id, [&](const std::string& step) {
                snapshot(game, "raised-" + std::to_string(id) + step);
            });
        });
    }
}

TEST(PropTutorials, AGameWithoutTheTutorialsCatGetsTheFishAndGoesOn) {
    Game game;
    prepareUnlock(game, PropMagicFish);
    layBoard(game.data(), kOneMoveLeft);
    game.play();
    waitForUnlockDialog(game);
    game.tap("PropUnlockLayer/collect");
    game.wait(1);
    // No guided step is answered between collecting and this use, so it is paid from the stock.
    useProp(game, PropMagicFish, 2, 0);
    game.waitForBoard();
    game.back();
    EXPECT_EQ(stock(PropMagicFish), 2);
    // The back key opens the pause dialog only if no leftover guide is holding the board.
    EXPECT_TRUE(game.find<PauseLayer>());
}

TEST(Gallery, PropTutorials) {
    for (const PropID id : kAllProps) {
        forEachLook([id](const StageOptions& options) {
            Game game({.on = options});
            ScriptedAds ads(game);
            prepareUnlock(game, id);
            game.play();
            // One language is enough to picture the tutorial with the banner in place.
            if (options.language == morvek::LanguageRussian) ads.showBanner();
            followTutorial(game, id, [&](const std::string& step) {
                snapshot(game, "tutorial-" + std::to_string(id) + '-' + step);
            });
        });
    }
}

}  // namespace
