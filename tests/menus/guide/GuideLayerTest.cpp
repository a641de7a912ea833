/*
 * Plays the gift box guide through a delegate that takes the owner's place, shows the guide in the
 * scene and dismisses it when its box is tapped. One test follows it from entrance to dismissal,
 * and the other takes its picture in each look.
 */
#include "menus/guide/GuideLayer.h"

#include "engine/render/FrameCache.h"
#include "support/Gallery.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace {

/// Stands in for the play scene, with the sheets that it holds.
struct GiftBoxOwner : GuideLayerDelegate {
    explicit GiftBoxOwner(Stage& stage) {
        loadSheet(kCommonSheet);
        loadSheet("Game/GameLayer/Game");
        guide = GuideLayer::createWithType(GuideGiftBox);
        guide->setDelegate(this);
        guide->showInNodeForGiftBox(stage.scene());
    }
    void guideLayer_GiftBoxItemAction() override {
        ++taps;
        guide->dismiss();
    }

    GuideLayer* guide;
    int taps = 0;
};

TEST(GiftBoxGuide, BoxSlidesInAloneFollowsTheBannerAndAnswersOnce) {
    Game game;
    ScriptedAds ads(game);
    GiftBoxOwner owner(game);
    game.wait(0.45f);
    game.tap("Game/giftBox.png");
    // At 0.45 seconds the box does not answer yet, and neither the dimming nor the tip is there.
    EXPECT_EQ(owner.taps, 0);
    EXPECT_EQ(game.find<ColorLayer>()->opacity(), 0);
    EXPECT_FALSE(game.shows("GuideLayerText/tryGiftBox.png"));

    game.wait(0.3f);
    EXPECT_EQ(game.find<ColorLayer>()->opacity(), 190);
    const Sprite* tip = game.sprites("GuideLayerText/tryGiftBox.png").at(0);
    const float y = tip->worldPosition().y;
    ads.showBanner(80);
    game.wait(0.6f);
    // The banner is 80 high, so the tip has to sink by exactly 80.
    EXPECT_NEAR(tip->worldPosition().y, y - 80, 0.01);

    game.tap("Game/giftBox.png");
    // The first tap already dismissed the guide, so this one must not count.
    game.tap("Game/giftBox.png");
    EXPECT_EQ(owner.taps, 1);
    game.wait(0.2f);
    EXPECT_FALSE(game.find<GuideLayer>());
    // Closing also has to release the sheet of guide texts.
    EXPECT_FALSE(FrameCache::hasSheet("MainMenu/GuideLayer/GuideLayerText_En.plist"));
}

TEST(Gallery, GiftBoxGuide) {
    forEachLook([](const StageOptions& options) {
        Stage stage(options);
        stage.add(backdrop("Game/GameBG.webp"));
        GiftBoxOwner owner(stage);
        stage.wait(1);
        snapshot(stage, "guide-gift-box");
    });
}

}  // namespace
