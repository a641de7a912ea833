/*
 * Walks through the rating panel: choosing stars, then the store for five stars or feedback and
 * thanks for fewer, with a way out at several steps. The Rating fixture opens the panel, taps
 * stars and buttons by picture and counts the notifications, while the tests compare these with
 * the stored rating flags and the calls to the Java side.
 */
#include "menus/rate/RateUsLayer.h"

#include "engine/render/TextureCache.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "ui/kit/Pieces.h"

using testing::ElementsAre;

namespace {

std::string picture(const std::string& name) { return "GoogleRateLayer/" + name + ".png"; }

struct Rating : Game {
    explicit Rating(const StageOptions& options = {}) : Game({.on = options, .asSaved = true}) {
        scene()->observe(NotificationDidRateUs, [this] { ++notifications; });
    }

    void open(float seconds = 0.5f) {
        RateUsLayer::create("Game")->showInNode(scene(), 11);
        wait(seconds);
    }
    // Empty and filled stars are different pictures, so both sets are joined and sorted from left
    // to right before picking. With three filled, giveStars(5) still finds the fifth star at index
    // 4. A count of 0 or one beyond the last star makes at() throw.
    void giveStars(int count) {
        std::vector<engine::Sprite*> stars = sprites("RateUsLayer/star_none.png");
        std::ranges::copy(sprites("RateUsLayer/star_red.png"), std::back_inserter(stars));
        std::ranges::sort(stars, {}, [](engine::Sprite* star) { return star->worldPosition().x; });
        tap(stars.at(count - 1));
    }
    void push(const std::string& button) { tap(picture("button_" + button)); }

    int notifications = 0;
};

TEST(RateUs, FiveStarsLeadToTheStoreAndOnlyTheLastChoiceCounts) {
    Rating game;
    game.open();
    // No star is chosen yet, so this button must leave the question in place.
    game.push("rate_disable");
    EXPECT_TRUE(game.shows(picture("content_click_1")));

    game.giveStars(3);
    EXPECT_EQ(game.sprites("RateUsLayer/star_red.png").size(), 3u);
    game.giveStars(5);
    EXPECT_TRUE(game.shows(picture("title_5")));
    game.push("rate");
    // Checked without a wait: pictures of the first step must be gone as soon as the next step
    // shows, even if they were still moving.
    for (const char* sliding : {"content_click_1", "title_5"}) EXPECT_FALSE(game.shows(picture(sliding)));
    // Choosing stars and moving on records nothing. The flags are set by the step that leads to
    // the store.
    EXPECT_FALSE(appInfo().getDidRate());

    game.push("rategoogle");
    EXPECT_FALSE(game.find<RateUsLayer>());
    EXPECT_EQ(game.java.count("openRateUrl"), 1);
    EXPECT_TRUE(appInfo().getDidRate() && appInfo().getDidRateFiveStar());
    EXPECT_EQ(game.notifications, 1);
    EXPECT_THAT(game.audio.effects, ElementsAre("EffectButton"));
    EXPECT_TRUE(engine::TextureCache::all().empty());
}

TEST(RateUs, FewerStarsLeadThroughFeedbackToThanks) {
    Rating game;
    game.open();
    // Five stars come first and four replace them, so the route taken below shows that the last
    // choice decides.
    game.giveStars(5);
    game.wait(0.6f);
    EXPECT_FALSE(game.shows(picture("content_click_1")));
    game.giveStars(4);
    game.push("rate");

    // One item is chosen by its text and another by its empty box, which makes two. Tapping the
    // first again clears it and leaves one.
    game.tap(picture("feeditem_2"));
    game.tap("RateUsLayer/nochoose_icon.png");
    EXPECT_EQ(game.sprites("RateUsLayer/choose_icon.png").size(), 2u);
    game.tap(picture("feeditem_2"));
    EXPECT_EQ(game.sprites("RateUsLayer/choose_icon.png").size(), 1u);

    game.push("submit");
    // The rating is stored on submit, before the thanks are closed with the done button.
    EXPECT_TRUE(appInfo().getDidRate());
    EXPECT_FALSE(game.shows(picture("button_cancle")) || game.shows(picture("feeditem_2")));
    game.push("done");
    EXPECT_FALSE(game.find<RateUsLayer>());
    EXPECT_EQ(game.notifications, 2);
    EXPECT_FALSE(appInfo().getDidRateFiveStar());
    EXPECT_EQ(game.java.count("openRateUrl"), 0);
    EXPECT_THAT(game.audio.effects, ElementsAre());
}

TEST(RateUs, ClosingRecordsNothingInAnyStepAndWaitsForTheEntrance) {
    Rating game;
    // At 0.3 seconds the entrance still blocks the close button. After 0.2 seconds more the same
    // tap works.
    game.open(0.3f);
    game.push("close_gray");
    ASSERT_TRUE(game.find<RateUsLayer>());
    game.wait(0.2f);
    game.push("close_gray");
    EXPECT_FALSE(game.find<RateUsLayer>());

    // One star leads to the feedback step and five to the store step, so cancelling is tried in
    // both.
    for (const int stars : {1, 5}) {
        game.open();
        game.giveStars(stars);
        game.push("rate");
        game.push("cancle");
        EXPECT_FALSE(game.find<RateUsLayer>());
    }
    EXPECT_FALSE(appInfo().getDidRate());
    EXPECT_EQ(game.notifications, 0);
}

TEST(Gallery, RateUs) {
    forEachLook([](const StageOptions& options) {
        Rating game(options);
        game.add(backdrop("Game/GameBG.webp"));
        game.open();
        snapshot(game, "rate-question");
        // Varies the star count between 1 and 5 with the language; a language value of 7 gives 1 +
        // 2 = 3 stars.
        game.giveStars(1 + options.language % 5);
        game.wait(0.6f);
        snapshot(game, "rate-stars");
        game.giveStars(5);
        game.push("rate");
        snapshot(game, "rate-store");
        game.push("cancle");

        game.open();
        game.giveStars(2);
        game.push("rate");
        game.tap(picture("feeditem_3"));
        snapshot(game, "rate-feedback");
        game.push("submit");
        snapshot(game, "rate-thanks");
    });
}

}  // namespace
