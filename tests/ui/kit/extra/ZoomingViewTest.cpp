/*
 * Drives a scrolling and zooming view with simulated fingers and checks where its content ends up.
 * Each test gets a fresh stage and view, sends presses, drags and lifts, lets time pass, then
 * reads back the offset, zoom scale or drawn colours. Within a test the offset carries over, so
 * later expectations build on earlier gestures.
 */
#include "support/Pixels.h"
#include "support/Swipe.h"
#include "ui/kit/extra/MVScrollLayerTest.h"

using namespace engine;

namespace {

struct ZoomableView : MVScrollLayerTest {
    void allowZoom() { maxScale = 4; }
};

/// A 200 square view in the bottom-left corner onto content 1000 square.
struct ZoomingView : testing::Test {
    ZoomingView() { view->setContentSize({1000, 1000}); }
    Vec2 offset() const { return view->getContentOffset(); }

    static constexpr Vec2 kMiddle{100, 100};
    Stage stage;
    // Must stay below stage: members are initialised in order, and this one is made through it.
    ZoomableView* view = stage.scene()->place(make<ZoomableView>(), kMiddle);
};

TEST_F(ZoomingView, ADragArmsAfterSevenPixelsAndSlowsPastAnEdge) {
    stage.press(kMiddle);
    // Six pixels down do nothing; the drag to y 92 arms the finger without scrolling. From there
    // 62 gives -30 and 102 gives 10. Past the edge at 0 the next 20 pixels count 0.35 each: 10 + 7
    // = 17.
    for (const auto& [finger, y] : {std::pair<Vec2, float>{{20, 94}, 0},
                                    {{20, 92}, 0},
                                    {{50, 62}, -30},
                                    {{50, 102}, 10},
                                    {{50, 122}, 17}}) {
        stage.drag(finger);
        EXPECT_THAT(offset(), IsAt(0, y));
    }
    Director::shared().input().cancelTouches();
    stage.wait(1);
    EXPECT_THAT(offset(), IsAt(0, 17)) << "a cancelled touch flings nothing";

    view->setDirection(MVScrollLayerTest::Direction::Horizontal);
    flick(stage, {250, 100}, {-10, -10}, 3);
    EXPECT_THAT(offset(), IsAt(0, 17)) << "the touch was outside";
    pull(stage, kMiddle, {-10, -10}, 3);
    // The first of the three moves only arms the drag, so two count.
    EXPECT_THAT(offset(), IsAt(-20, 17));
}

TEST_F(ZoomingView, AFlingDiesDownOrSpringsBackFromTheInset) {
    flick(stage, kMiddle, {0, -10}, 2);
    stage.wait(2);
    EXPECT_NEAR(offset().y, -10 - 180, 1);

    flick(stage, kMiddle, {0, 30}, 2);
    stage.waitUntil([&] { return offset().y >= 40; });
    EXPECT_LT(offset().y, 70);
    EXPECT_NEAR(stage.waitUntil([&] { return offset().y == 0; }), 0.15, 0.001);

    view->setDirection(MVScrollLayerTest::Direction::Both);
    view->setContentSize({50, 50});
    flick(stage, kMiddle, {-10, -10}, 3);
    stage.wait(1);
    // Offsets grow upwards, so the top is at 200 - 50 = 150.
    EXPECT_THAT(offset(), IsAt(0, 150)) << "small content rests at the top left";
}

TEST_F(ZoomingView, APinchZoomsAboutItsMiddleWithinTheLimits) {
    const auto pinch = [&](float startSpread, std::initializer_list<float> spreads) {
        stage.press({100 - startSpread / 2, 60}, 0);
        stage.press({100 + startSpread / 2, 60}, 1);
        for (const float spread : spreads) {
            stage.drag({100 - spread / 2, 60}, 0);
            stage.drag({100 + spread / 2, 60}, 1);
        }
    };
    const auto lift = [] { Director::shared().input().cancelTouches(); };

    pinch(40, {80});
    EXPECT_EQ(view->getZoomScale(), 1);
    EXPECT_THAT(offset(), IsAt(0, 0));
    lift();

    view->allowZoom();
    pinch(40, {80});
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    // The content point under the pinch's middle, (100, 60), lies at (200, 120) when doubled, so
    // the offset must be (100 - 200, 60 - 120).
    EXPECT_THAT(offset(), IsAt(-100, -60));
    stage.press({10, 10}, 2);
    stage.drag({190, 190}, 2);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2) << "a third finger is ignored";
    lift();

    view->setZoomScale(1, true);
    stage.wait(0.15f);
    // The view's centre showed content point (100, 80), which at scale 1 needs offset (0, 20).
    EXPECT_THAT(offset(), IsAt(0, 20)) << "without fingers, about the middle of the view";

    // The first finger parts them by 20, and the second doubles that.
    pinch(0, {0, 40});
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    EXPECT_THAT(offset(), IsAt(-100, -20));
}

TEST_F(ZoomingView, AFingerThatLiftsUnseenDoesNotBlockTheNext) {
    const Vec2 finger = pull(stage, kMiddle, {0, -10}, 2);
    view->setVisible(false);
    stage.release(finger);
    view->setVisible(true);

    pull(stage, kMiddle, {0, -10}, 2);
    view->removeFromParent();
    stage.release(finger);
    stage.add(view);

    pull(stage, kMiddle, {0, -10}, 2);
    // Each of the three pulls arms with its first move and scrolls 10 with its second.
    EXPECT_THAT(offset(), IsAt(0, -30));
}

TEST_F(ZoomingView, ClipsItsContentAndCanExchangeItsContainer) {
    Node* patch = block(kRed, {{150, 250}, {100, 100}});
    view->addChild(patch);
    EXPECT_FALSE(view->isNodeVisible(patch));
    view->setContentOffsetInDuration({0, -700}, 1);
    // Has to replace the scroll just started, which would carry the patch out below the view.
    view->setContentOffset({0, -100}, true);
    stage.wait(1);
    EXPECT_TRUE(view->isNodeVisible(patch));
    // At offset -100 the patch covers 150 to 250 both ways, but the view ends at 200.
    expectColors(stage, {{{152, 152}, kRed}, {{198, 198}, kRed}, {{202, 180}, kBlack}, {{180, 202}, kBlack}});
    view->removeChild(patch);
    EXPECT_FALSE(patch->parent());

    view->removeAllChildren();
    EXPECT_FALSE(view->getContainer());
    flick(stage, kMiddle, {0, -10}, 3);
    view->setContainer(block(kGreen, {{0, 0}, {300, 300}}));
    view->setContainer(nullptr);
    // Null leaves the green container in place, hence 200 - 300 = -100.
    EXPECT_THAT(view->minContainerOffset(), IsAt(-100, -100));
    expectColors(stage, {{{198, 198}, kGreen}, {{202, 202}, kBlack}});
}

}  // namespace
