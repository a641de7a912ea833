// Taps and back keys that come faster than any banner, picker, offer or tutorial moves.

#include <random>

#include "play/GameLayer.h"
#include "rewards/props/BuyToolsLayer.h"
#include "rewards/props/PropUnlockLayer.h"
#include "support/Props.h"

using namespace engine;

namespace {

/// Holds every change of the stock and the gold against what can explain it.
class Ledger {
public:
    // Build it once the starting stock and gold are set and the scene is playing, because these
    // readings are the baseline that the first audit compares with.
    explicit Ledger(Game& game) : game_(game), gold_(game.gold()) {
        for (const PropID id : kAllProps) stock_[id] = stock(id);
    }

    // Each figure is a net change since the last audit, so a use and a purchase of the same prop
    // between two audits would partly cancel out. That is why flail audits after every press and
    // release.
    void audit() {
        int price = 0;
        for (const PropID id : kAllProps) {
            // The exchange stores the new count and returns the old one, so this is new minus old:
            // going from 3 to 2 gives -1 and adds 1 to taken.
            const int change = stock(id) - std::exchange(stock_[id], stock(id));
            if (change < 0) taken[id] -= change;
            if (change <= 0) continue;

            const PropData* prop = profile().getPropWithID(id);
            // The size of the gain tells which pack was bought: 1, 3, or otherwise the pack of
            // nine.
            price += change == 1   ? prop->getPrice()
                     : change == 3 ? prop->getPriceThree()
                                   : prop->getPriceNine();
            BuyToolsLayer* offer = game_.find<BuyToolsLayer>();
            // The offer paid last time must differ from the one open now. A first gain with no
            // offer open compares null with null and fails as well.
            EXPECT_NE(std::exchange(paidOffer_, offer).get(), offer) << "one offer was paid twice";
        }
        // Old gold minus new gold. Without a gain the price is 0, so gold that moves on its own
        // fails too.
        EXPECT_EQ(std::exchange(gold_, game_.gold()) - game_.gold(), price);
    }

    std::map<PropID, int> taken;

private:
    Game& game_;
    int gold_;
    std::map<PropID, int> stock_;
    // Holds a reference, so a paid offer's address cannot be reused by a later one and mistaken
    // for it.
    RefPtr<BuyToolsLayer> paidOffer_;
};

/// Wherever a button is, or is about to be, with a liking for one prop's.
std::vector<Vec2> targets(Game& game, PropID favourite) {
    const Vec2 collect{240, 253};
    const Vec2 redCat{79, 349};
    const Vec2 blueCat{159, 349};
    // Repeated entries raise the odds: the favourite's button is in the list twice, here and from
    // the loop below, and cell 5, 3 three times.
    std::vector<Vec2> points{collect, redCat, blueCat, pauseButtonPosition(), propButton(favourite)};
    points.insert(points.end(), 3, game.cellPosition(5, 3));
    for (const PropID id : kAllProps) points.push_back(propButton(id));
    return points;
}

/// For ten seconds, two fingers go down and come up at random, with the back key in between.
void flail(Game& game, Ledger& ledger, PropID favourite, unsigned seed) {
    const std::vector<Vec2> points = targets(game, favourite);
    // The standard fixes this generator's sequence, so a seed that fails makes the same choices
    // when it is run again.
    std::mt19937 random(seed);
    // Where each finger went down, or empty while it is up. The release needs the same point as
    // the press.
    std::optional<Vec2> fingers[2];
    const auto move = [&](int finger) {
        if (fingers[finger]) {
            game.release(*std::exchange(fingers[finger], std::nullopt), finger);
        } else {
            game.press(fingers[finger].emplace(points[random() % points.size()]), finger);
        }
        ledger.audit();
    };

    for (int frame = 0; frame < 600; ++frame) {
        // Finger 0 gets two chances in a frame, so it can go down and up again before the game
        // takes a step.
        for (const int finger : {0, 0, 1}) {
            // The seed also sets the pace: seed 4 moves a finger one time in two, seed 3 one time
            // in five.
            if (random() % (2 + seed % 4) == 0) move(finger);
        }
        random() % 90 == 0 ? game.back() : game.step();
    }
    // move toggles, so it is called just for fingers still down. findWayBack then starts with both
    // up.
    for (const int finger : {0, 1}) {
        if (fingers[finger]) move(finger);
    }
}

/// Answers whatever is open, as a player who has calmed down; false when that does not lead back to the
/// board.
bool findWayBack(Game& game, Ledger& ledger) {
    // Each round lets things settle, audits, and gives one answer to what is open. The order of
    // the branches matters: a picker is answered only when neither a tutorial nor an offer is open
    // along with it.
    for (int attempt = 0; attempt < 10; ++attempt) {
        game.wait(2.5f);
        ledger.audit();
        const bool isGuided = game.find<PropUnlockLayer>() || game.find<GuideToolsLayer>();
        if (game.find<PauseLayer>()) {
            game.tapCell(9, 9);
        } else if (game.find<MagicStarLayer>() && !isGuided && !game.find<BuyToolsLayer>()) {
            // The picker refuses the cat's own colour, so the rounds alternate, beginning with
            // blue.
            game.tap(pickerCat(game, attempt % 2 ? StarRed : StarBlue));
        } else if (game.find<BuyToolsLayer>()) {
            game.back();
        } else if (isGuided || game.find<BottomLayer>()->getIsLocked()) {
            game.tap(game.find<MenuItem>());
        } else {
            // With nothing left to answer, the back key has to open the pause dialog. That, an
            // unlocked board and no prop banner prove that the player is back in control.
            game.back();
            return game.find<PauseLayer>() && !game.board()->getIsLock() && !game.shows(kPropBanner);
        }
    }
    return false;
}

void forEachSeed(const std::function<void(Game&, unsigned)>& body) {
    // Stops after the first seed that fails, so the trace names a single one.
    for (unsigned seed = 1; seed <= 12 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        inOwnProcess([&] {
            Game game({.on = {.seed = seed}, .gold = 5000});
            body(game, seed);
        });
    }
}

using ImpatientPlayer = testing::TestWithParam<PropID>;

TEST_P(ImpatientPlayer, PaysOnceForEachUseAndEachPack) {
    forEachSeed([](Game& game, unsigned seed) {
        // Starts with 0, 1 or 2 of the prop; seed 3, for one, begins with none. It has to come
        // before the ledger takes its baseline.
        game.user().getPropWithID(GetParam())->setPropCount(static_cast<int>(seed % 3));
        game.play();
        Ledger ledger(game);
        flail(game, ledger, GetParam(), seed);
        EXPECT_TRUE(findWayBack(game, ledger));
        for (const PropID id : kAllProps) EXPECT_EQ(ledger.taken[id], timesUsed(game, id)) << "prop " << id;
    });
}

TEST_P(ImpatientPlayer, ComesOutOfTheTutorialWithAtMostOneFreeUse) {
    forEachSeed([](Game& game, unsigned seed) {
        prepareUnlock(game, GetParam());
        game.play();
        Ledger ledger(game);
        flail(game, ledger, GetParam(), seed);
        EXPECT_TRUE(findWayBack(game, ledger));

        // The other three can be put back during their tutorial, which forgoes the free use.
        const int freeUses = timesUsed(game, GetParam()) - ledger.taken[GetParam()];
        // Uses not covered by the stock were free: three uses with two taken leave one. For the
        // fish both alternatives are 1, so its free use is required.
        EXPECT_THAT(freeUses, testing::AnyOf(1, GetParam() == PropMagicFish ? 1 : 0));
    });
}

TEST_P(ImpatientPlayer, HammeringOnOneCatUsesOneProp) {
    Game game;
    game.play();
    game.tapAt(propButton(GetParam()));
    for (int frame = 0; frame < 120; ++frame) {
        game.tapCell(4, 3);
        // One of the two colours may be the cat's own, which is refused, so both are tried. The
        // picker is looked up again each time because the first tap can close it.
        for (const StarValue colour : {StarRed, StarBlue}) {
            if (game.find<MagicStarLayer>()) game.tap(pickerCat(game, colour));
        }
    }
    EXPECT_EQ(stock(GetParam()), 2);
    EXPECT_EQ(timesUsed(game, GetParam()), 1);
}

TEST_P(ImpatientPlayer, CannotUseAPropThatWasHeldThroughThePauseOnTheWayHome) {
    Game game;
    game.play();
    const BoardPicture cats = pictureOf(game.data());
    const Vec2 cat = game.cellPosition(4, 3);
    game.press(propButton(GetParam()));
    game.back();
    game.release(propButton(GetParam()));
    game.wait(0.8f);
    game.tap("BottomLayer/home.png");
    // Taps on every frame until the play scene is gone, 300 at most, so that a prop still selected
    // would show itself in the picker, the stock or the board.
    for (int frame = 0; frame < 300 && game.find<GameLayer>(); ++frame) {
        ASSERT_FALSE(game.find<MagicStarLayer>());
        game.tapAt(cat);
    }
    EXPECT_EQ(stock(GetParam()), 3);
    EXPECT_EQ(pictureOf(game.data()), cats);
}

INSTANTIATE_TEST_SUITE_P(Props, ImpatientPlayer, testing::ValuesIn(kAllProps));

TEST(RestingFinger, PressesNothingBeneathADialogThatOpensMeanwhile) {
    const auto meetNextStage = [](Game& game) {
        game.winStage();
        game.nextStage();
    };
    const std::pair<const char*, std::function<void(Game&)>> openers[] = {
        {"store", [](Game& game) { game.tap("Game/goldButton.png"); }},
        {"mystery box", [](Game& game) { game.tap("Game/mysteryBox.png"); }},
        {"gift guide",
         [&](Game& game) {
             game.user().setDidGideGiftBox(false);
             meetNextStage(game);
         }},
        {"new prop",
         [&](Game& game) {
             prepareUnlock(game, PropBombs);
             // One stage back, because meetNextStage wins a stage and moves on, and the dialog has
             // to open while the finger is already resting.
             game.data().setStage(game.data().getStage() - 1);
             meetNextStage(game);
         }},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.first);
        inOwnProcess([&] {
            Game game({.stage = 6});
            game.user().setDidGainMysteryBox(false);
            game.play();
            game.wait(1);
            // Finger 1 stays on the rocket button while the opener does its work, and comes up
            // only afterwards. That late release must not select the rocket.
            game.press(propButton(PropRockets), 1);
            opener.second(game);
            game.release(propButton(PropRockets), 1);
            EXPECT_FALSE(game.shows(kPropBanner));
        });
    }
}

}  // namespace
