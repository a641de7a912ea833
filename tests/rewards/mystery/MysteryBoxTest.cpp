/*
 * Tests the mystery box from the random choice of its contents to the cards, counters and clean-up
 * on screen, and the lock that stands in for it until enough stages are passed. Rewards are added
 * to the player's holdings when the box opens; the claim that follows just animates them into the
 * counters. Tests therefore compare the stored holdings and the displayed numbers separately. The
 * helpers load the common sheet first and wait out the entrance, so buttons can be tapped as soon
 * as they return.
 */
#include "effects/GameAnimationHelper.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressBar.h"
#include "foundation/resolution/Art.h"
#include "rewards/RewardNotifications.h"
#include "rewards/mystery/MysteryBoxLayer.h"
#include "rewards/mystery/MysteryBoxLockLayer.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;
using testing::ElementsAre;

namespace {

constexpr const char* kOpen = "MysteryBoxLayer/open";
constexpr const char* kClaim = "MysteryBoxLayer/claim";

/// Gold, magic fish, rockets, bombs and shuffles: by product type, from 1.
std::vector<int> holdings() {
    std::vector<int> held{profile().getGoldNumber()};
    // The order matters: other tests find a product's amount at its type minus one, so a prop
    // moved here would be compared with the wrong card.
    for (const PropID prop : {PropMagicFish, PropRockets, PropBombs, PropShuffle})
        held.push_back(profile().getPropCountNumber(prop));
    return held;
}

void dropBox(Game& game) {
    loadSheet(kCommonSheet);
    MysteryBoxLayer::create("MainMenu")->showInNode(game.scene(), 7);
    game.wait(1.1f);
}

void showLock(Game& game, int stage) {
    loadSheet(kCommonSheet);
    // The stage has to be stored before the layer is created, since its goal and its fill are
    // derived from it.
    profile().setLevelForMysteryBox(stage);
    MysteryBoxLockLayer::create("MainMenu")->showInNode(game.scene(), 8);
    game.wait(0.5f);
}

TEST(MysteryBox, HoldsGoldAndTwoDifferentPropsAtTheirOdds) {
    Stage stage;
    constexpr int kRounds = 200000;
    // Adding this share for each round makes the sums read directly as percentages.
    constexpr double kShare = 100.0 / kRounds;
    std::map<int, double> gold;
    std::map<std::pair<int, int>, double> props;
    for (int round = 0; round < kRounds; ++round) {
        const auto [coins, first, second] = drawMysteryRewards();
        ASSERT_TRUE(coins.type == MysteryProductGold && first.amount == 1 && second.amount == 1);
        gold[coins.amount] += kShare;
        props[{first.type, second.type}] += kShare;
    }

    EXPECT_EQ(gold.size(), 5u);
    // Five amounts from 2 to 6 are equally likely, so each takes a fifth of the draws.
    for (int amount = 2; amount <= 6; ++amount) EXPECT_NEAR(gold[amount], 20, 0.3) << amount;

    constexpr int kFish = MysteryProductMagicFish, kRocket = MysteryProductRocket, kBomb = MysteryProductBomb,
                  kShuffle = MysteryProductShuffle;
    // The first prop is fish in 61 percent of draws and each of the others in 13; the factor is
    // the chance of the second given the first. Fish then shuffle is 61 * 0.46 = 28.06 percent.
    // Fish does not occur as a second prop.
    const std::map<std::pair<int, int>, double> odds{
        {{kFish, kShuffle}, 61 * 0.46},    {{kFish, kRocket}, 61 * 0.27},  {{kFish, kBomb}, 61 * 0.27},
        {{kRocket, kShuffle}, 13 * 0.595}, {{kRocket, kBomb}, 13 * 0.405}, {{kBomb, kShuffle}, 13 * 0.595},
        {{kBomb, kRocket}, 13 * 0.405},    {{kShuffle, kRocket}, 6.5},     {{kShuffle, kBomb}, 6.5},
    };
    // Compared before the loop, because looking up a missing pair there would insert it. The equal
    // sizes rule out a prop drawn twice and fish in second place.
    EXPECT_EQ(props.size(), odds.size());
    for (const auto& [pair, expected] : odds)
        EXPECT_NEAR(props[pair], expected, 0.3) << pair.first << " then " << pair.second;
}

TEST(MysteryBox, PaysWhatItsCardsShowOnceAndAsSoonAsItOpens) {
    Game game;
    const std::vector<int> atFirst = holdings();
    for (int box = 0; box < 6; ++box) {
        // Clears the mark left by the previous box, so the checks below can tell showing a box
        // from opening it: the guide mark is set on showing, the gain on opening.
        profile().setDidGainMysteryBox(false);
        std::vector<int> expected = holdings();
        dropBox(game);
        EXPECT_TRUE(profile().getDidGuideMysteryBox());
        EXPECT_FALSE(profile().getDidGainMysteryBox());
        EXPECT_EQ(holdings(), expected);

        // The cards are read before the box opens, so the payment is checked against what was
        // already decided and not against itself.
        for (const auto* card : game.all<MySteryBoxProduct>())
            expected.at(card->getProductType() - 1) += card->getRewardsNum();
        game.tap(kOpen);
        EXPECT_EQ(holdings(), expected);
        EXPECT_TRUE(profile().getDidGainMysteryBox());

        // Claim takes the place of Open, so an impatient player goes on tapping there.
        const Vec2 button = game.sprites(kOpen).at(0)->worldPosition();
        // Keeps tapping the same spot until the layer has gone, through the card flips, the claim
        // and the exit. None of these taps may pay again.
        game.waitUntil([&] {
            game.tapAt(button);
            return !game.find<MysteryBoxLayer>();
        });
        EXPECT_EQ(holdings(), expected);
    }
    EXPECT_EQ(game.audio.count("EffectButton"), 6);
    // A kind that was not drawn would have passed the comparisons above without being tested, so
    // the five holdings must all have grown.
    EXPECT_THAT(holdings(), testing::Pointwise(testing::Gt(), atFirst)) << "the seed must draw every kind";
}

TEST(MysteryBox, FlipsItsCardsFillsEachCounterAsItsRewardLandsAndLeaves) {
    Game game;
    int checks = 0;
    game.scene()->observe(kNotificationCheckMysteryBox, [&] { ++checks; });
    // Compares the number on each counter with what the player already holds. As opening has paid
    // in full, false means that the reward is still on its way to that counter.
    const auto countersUpToDate = [&] {
        std::vector<bool> upToDate;
        for (const auto* counter : game.all<DetailNode>()) {
            const int held = holdings().at(counter->getProductType() - 1);
            upToDate.push_back(counter->getLabel()->getString() == std::to_string(held));
        }
        return upToDate;
    };

    dropBox(game);
    game.tap(kOpen);
    game.wait(3);
    EXPECT_EQ(game.sprites("MysteryBoxLayer/productBG.png").size(), 3u);
    EXPECT_FALSE(game.shows("MysteryBoxLayer/productBack.png"));
    EXPECT_FALSE(game.shows(kOpen));
    EXPECT_EQ(game.audio.count("mysteryBoxRewards"), 3);
    const auto cards = game.all<MySteryBoxProduct>();
    const auto counters = game.all<DetailNode>();
    // A reward flies from its card to the counter of the same product, so both rows must share one
    // order and line up to within 20 units.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards.at(i)->getProductType(), counters.at(i)->getProductType());
        EXPECT_NEAR(cards[i]->worldPosition().x, counters[i]->worldPosition().x, 20);
    }

    game.tap(kClaim);
    // The rewards land one after another: none by 0.4 seconds, the first by 0.6 and the last by
    // 1.0.
    game.wait(0.4f);
    EXPECT_THAT(countersUpToDate(), ElementsAre(false, false, false));
    game.wait(0.2f);
    EXPECT_THAT(countersUpToDate(), ElementsAre(true, false, false));
    game.wait(0.4f);
    EXPECT_THAT(countersUpToDate(), ElementsAre(true, true, true));

    game.waitUntil([&] { return checks > 0; });
    // The notification goes out once, about 0.4 seconds before the layer is removed, so its
    // receivers run while the layer is still in the scene.
    EXPECT_NEAR(game.waitUntil([&] { return !game.find<MysteryBoxLayer>(); }), 0.4f, 0.05f);
    EXPECT_EQ(checks, 1);
    // The layer's sheet and its box animation must be released together with it.
    EXPECT_FALSE(TextureCache::find("MainMenu/MysteryBoxLayer.pvr.ccz"));
    EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(ArmatureMysteryBox));
}

TEST(MysteryBoxLock, ShowsTheEndOfTheFiveStageCycleAndTheWayThere) {
    Game game;
    // The goal is the last stage of the current group of five, and the fill is 20 percent for each
    // stage already passed in it. For stage 102 that is 105 and (101 % 5) * 20 = 20.
    const std::tuple<int, const char*, float> cases[] = {{1, "5", 0},  {3, "5", 40},   {5, "5", 80},
                                                         {6, "10", 0}, {10, "10", 80}, {102, "105", 20}};
    for (const auto& [stage, goal, percentage] : cases) {
        SCOPED_TRACE(stage);
        showLock(game, stage);
        EXPECT_THAT(game.texts(), ElementsAre(goal));
        EXPECT_FLOAT_EQ(game.find<ProgressBar>()->percentage(), percentage);

        game.tap("CommonResource/closeBtnSm.png");
        game.wait(0.4f);
        ASSERT_FALSE(game.find<MysteryBoxLockLayer>());
    }
    // Checked after the last of the locks has closed: neither of the two animations may stay
    // loaded.
    for (const auto armature : {ArmatureMysteryBox, ArmatureRotateStar})
        EXPECT_FALSE(GameAnimationHelper::sharedInstance()->getArmatureData(armature));
}

TEST(MysteryBoxLock, PutsTheStageInTheGapOfEachLanguagesText) {
    // Positions are in unscaled art units, with y measured from the top edge. The sentence differs
    // in length and word order, so the gap for the number moves with the language.
    const std::pair<MVLanguageType, Vec2> gaps[] = {
        {LanguageEnglish, {360, 323}},    {LanguageGerman, {360, 323}},
        {LanguageChinese, {293, 326}},    {LanguageTraditionalChinese, {293, 326}},
        {LanguageRussian, {440, 307}},    {LanguageVietnamese, {258, 326}},
        {LanguagePortuguese, {335, 323}}, {LanguageThai, {328, 332}},
        {LanguageIndonesian, {240, 326}},
    };
    for (const auto& [each, eachGap] : gaps) {
        // Plain copies are needed because a lambda cannot capture structured bindings before
        // C++20.
        const MVLanguageType language = each;
        const auto gap = eachGap;
        SCOPED_TRACE(language);
        // Each language is set up in a process of its own, so texts and sheets loaded for one
        // cannot reach the next.
        inOwnProcess([&] {
            Game game({.on = {.language = language}});
            showLock(game, 7);
            const auto* number = game.find<MVLabelSpriteFrame>();
            ASSERT_EQ(number->getString(), "10");
            // Dividing by art(1) undoes the scaling for the current screen. The engine counts y
            // upward, so the next line subtracts it from the parent's height to get the distance
            // from the top.
            EXPECT_NEAR(number->x() / art(1), gap.x, 0.01f);
            EXPECT_NEAR((number->parent()->height() - number->y()) / art(1), gap.y, 0.01f);
        });
    }
}

TEST(Gallery, MysteryBox) {
    forEachLook([](const StageOptions& options) {
        Game game({.on = options});
        game.add(backdrop("Game/GameBG.webp"));
        showLock(game, 13);
        snapshot(game, "mystery-lock");
        game.find<MysteryBoxLockLayer>()->dismiss(false);

        dropBox(game);
        snapshot(game, "mystery-waiting");
        game.tap(kOpen);
        // Catches the cards while they are still turning. Two seconds more bring the total past
        // the 3 seconds after which the flip test finds them all face up.
        game.wait(1.15f);
        snapshot(game, "mystery-opening");
        game.wait(2);
        snapshot(game, "mystery-opened");
        game.tap(kClaim);
        // By now the first reward has landed and the others are still flying.
        game.wait(0.6f);
        snapshot(game, "mystery-claiming");
    });
}

}  // namespace
