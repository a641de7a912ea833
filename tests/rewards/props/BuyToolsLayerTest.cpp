/*
 * Exercises the offer that opens when the player presses a prop that has run out. Its rows sell 1,
 * 3 or 9 units, and the tests compare gold, stock and the bar's counter before and after a tap.
 * openOffer() leads into each scenario and needs game.play() to have run, since it reaches
 * straight into the bar. Where the gold does not suffice, the store opens above the offer, which
 * has to stay usable underneath.
 */
#include "rewards/props/BuyToolsLayer.h"

#include "engine/core/Notifications.h"
#include "play/bar/BottomLayer.h"
#include "rewards/RewardNotifications.h"
#include "rewards/store/StoreAlertLayer.h"
#include "support/Gallery.h"
#include "support/Props.h"
#include "support/ScriptedAds.h"
#include "ui/props/PropKind.h"

using testing::Contains;

namespace {

/// Lets the prop run out and presses it.
BuyToolsLayer* openOffer(Game& game, PropID id) {
    // The stock is written straight into the player's data, so the bar has to be told separately
    // before the button is tapped.
    game.user().getPropWithID(id)->setPropCount(0);
    game.find<BottomLayer>()->updatePropCount(id, false);
    game.tapAt(propButton(id));
    // Callers dereference the result without a check, so the layer needs this time to appear.
    game.wait(0.5f);
    return game.find<BuyToolsLayer>();
}

TEST(PropOffer, SellsEachPackOnceForExactlyItsPrice) {
    Game game;
    game.play();
    for (const PropID id : kAllProps) {
        const PropData* prop = game.user().getPropWithID(id);
        const std::pair<int, int> packs[] = {
            {1, prop->getPrice()}, {3, prop->getPriceThree()}, {9, prop->getPriceNine()}};
        for (int row = 0; const auto& [units, price] : packs) {
            SCOPED_TRACE(testing::Message() << units << " of prop " << id);
            // The purse is empty at the start of each round, so the player holds exactly one
            // pack's price.
            game.user().addGoldNumber(price);
            // The position is copied, so the five taps do not depend on the row, which may be gone
            // after the first.
            const engine::Vec2 pack = openOffer(game, id)->getCellNodeArray().at(row++)->worldPosition();
            for (int tap = 0; tap < 5; ++tap) game.tapAt(pack);
            game.wait(2.5f);

            EXPECT_EQ(game.gold(), 0);
            EXPECT_EQ(stock(id), units);
            // With the gold spent, a second accepted tap would have opened the store instead.
            EXPECT_FALSE(game.find<BuyToolsLayer>() || game.find<StoreAlertLayer>());
        }
    }
}

TEST(PropOffer, APackIsCountedUpOnTheBarBeforeItCanBeUsed) {
    Game game({.gold = 500});
    game.play();
    game.tap(openOffer(game, PropBombs)->getCellNodeArray().at(1));
    const PropSprite* button = game.all<PropSprite>().at(3);
    game.wait(0.1f);
    // Samples fall about 0.1, 0.3 and 0.5 seconds after the purchase and see 0, 1 and 2, with one
    // sound per unit added.
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_EQ(button->getDisplayCountNum(), shown);
        EXPECT_EQ(game.audio.count("propIncrease"), shown);
        game.wait(0.2f);
    }
    // Three units are already paid for, yet the button must not react until the counting is over.
    game.tapAt(propButton(PropBombs));
    EXPECT_FALSE(button->getIsSelected());
    EXPECT_THAT(game.texts(), Contains(std::to_string(game.gold())));

    game.wait(0.4f);
    // One of the three bombs is used, which leaves 2 and adds no fourth sound.
    useProp(game, PropBombs, 4, 4);
    EXPECT_EQ(button->getDisplayCountNum(), 2);
    EXPECT_EQ(game.audio.count("propIncrease"), 3);
}

TEST(PropOffer, OneGoldShortOpensTheStoreAndWaitsBeneathIt) {
    Game game;
    const int price = game.user().getPropWithID(PropRockets)->getPriceThree();
    game.user().addGoldNumber(price - 1);
    game.play();
    const engine::Node* pack = openOffer(game, PropRockets)->getCellNodeArray().at(1);
    game.tap(pack);
    game.wait(1);
    EXPECT_TRUE(game.find<StoreAlertLayer>());
    EXPECT_EQ(game.gold(), price - 1);
    EXPECT_EQ(stock(PropRockets), 0);

    // As the store pays for a video.
    game.user().addGoldNumber(100);
    // The gold was added directly, so the open layers learn of it only through this notification.
    engine::Notifications::post(kNotificationDidGetMagicFish);
    game.back();
    game.wait(1);
    EXPECT_THAT(game.texts(), Contains(std::to_string(price + 99)).Times(2))
        << "the display's and the offer's";
    // This is the same row node as before the store opened. With price - 1 + 100 gold, the
    // purchase leaves 99.
    game.tap(pack);
    EXPECT_EQ(game.gold(), 99);
    EXPECT_EQ(stock(PropRockets), 3);
}

TEST(PropOffer, ARowIsTintedWhileHeldAndSlidingOffBuysNothing) {
    Game game({.gold = 500});
    game.play();
    game.press(openOffer(game, PropBombs)->getCellNodeArray().at(2)->worldPosition());
    const engine::Node* coin = game.sprites("CommonResource/goldSM.png").at(0);
    EXPECT_EQ(coin->color(), (engine::Color{180, 180, 180}));
    game.drag({1, 1});
    game.release({1, 1});
    EXPECT_EQ(coin->color(), engine::kWhite);
    EXPECT_EQ(game.gold(), 500);
}

TEST(Gallery, PropOffer) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options, .gold = 140});
        ScriptedAds ads(game);
        game.play();
        // One language gets the banner, so the pictures also cover the offer with a banner on
        // screen.
        if (options.language == morvek::LanguageRussian) ads.showBanner();
        for (const PropID id : kAllProps) {
            openOffer(game, id);
            EXPECT_TRUE(game.shows(findPropKind(id)->offerTitle));
            const engine::Node* coin = game.sprites("CommonResource/gold.png").at(0);
            // The coin's top edge must not rise above the window.
            EXPECT_LE(coin->toWorld({0, coin->height()}).y, engine::windowSize().height);
            snapshot(game, "prop-offer-" + std::to_string(id));
            game.tap("CommonResource/closeBtn.png");
            game.wait(0.5f);
        }
    });
}

}  // namespace
