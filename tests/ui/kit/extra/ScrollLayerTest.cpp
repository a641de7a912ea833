/*
 * Checks a free scroll layer: dragging, flinging, bouncing at the edges, clipping and pausing. The
 * fixture acts as delegate and records each reported offset and how each drag ended. Tests move a
 * finger or set an offset, and settle then lets the motion run out and makes sure that the reports
 * stop on the final position. With a window of 200 on content of 1000, offsets run from 200 - 1000
 * = -800 up to 0 on both axes.
 */
#include "engine/actions/Actions.h"
#include "support/Pixels.h"
#include "support/Swipe.h"
#include "ui/kit/extra/MVScrollLayer.h"

using namespace engine;
using namespace morvek;
using Bounces = MVScrollLayerBounces;
using Style = MVScrollLayerStyle;

namespace {

/// A 200 square window at (100, 100) onto content 1000 square, and what its delegate heard.
struct ScrollLayer : testing::Test, MVScrollLayerDelegate {
    ScrollLayer() { layer->setDelegate(this); }

    void scrollLayerDidScroll(MVScrollLayer*) override { reported.push_back(offset()); }
    void scrollLayerDidBeginDrag(MVScrollLayer*) override { drags += "begin "; }
    void scrollLayerDidEndDrag(MVScrollLayer*, bool flung) override { drags += flung ? "fling " : "drop "; }

    Vec2 offset() const { return layer->getContentOffset(); }

    /// Lets everything come to rest, and checks that the reports then end, on the final position.
    void settle() {
        stage.wait(4);
        // A failed assertion here leaves only this helper, not the test that called it. It also
        // guards the call to back below, which needs an element.
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), offset());
        const std::size_t count = reported.size();
        stage.wait(1);
        EXPECT_EQ(reported.size(), count);
    }

    static constexpr Vec2 kMiddle{200, 200};
    Stage stage;
    MVScrollLayer* layer = stage.scene()->place(MVScrollLayer::create({200, 200}, {1000, 1000}), {100, 100},
                                                0, anchors::kBottomLeft);
    std::vector<Vec2> reported;
    std::string drags;
};

TEST_F(ScrollLayer, DragsAlongTheAxesThatItsStyleAndContentAllow) {
    // Three moves of (-10, -20) would scroll by (-30, -60). An axis is dropped if the style
    // excludes it or if the content is no larger than the window, as with the width of 200.
    const std::tuple<Style, Size, Vec2> cases[] = {{Style::Both, {1000, 1000}, {-30, -60}},
                                                   {Style::Horizontal, {1000, 1000}, {-30, 0}},
                                                   {Style::Vertical, {1000, 1000}, {0, -60}},
                                                   {Style::Both, {200, 1000}, {0, -60}},
                                                   {Style::None, {1000, 1000}, {0, 0}}};
    for (const auto& [style, content, expected] : cases) {
        layer->setStyle(style);
        layer->setContentSize(content);
        layer->setContentOffset({}, false);
        const Vec2 finger = pull(stage, kMiddle, {-10, -20}, 3);
        EXPECT_THAT(offset(), IsAt(expected.x, expected.y));
        // The long rest before the release uses up the finger's speed, so the drag ends as a drop
        // and not as a fling.
        stage.wait(30, 1);
        stage.release(finger);
    }
    stage.tapAt(kMiddle);
    // Four of the five cases scroll and report a drag. The style without an axis adds nothing, and
    // neither does the tap.
    EXPECT_EQ(drags, "begin drop begin drop begin drop begin drop ");
}

TEST_F(ScrollLayer, AFlingCoastsAsFarAsItsRateAllowsUnlessCaught) {
    using enum MVScrollLayerDecelerationRate;
    // Ten points a frame, less a share each frame: a geometric series.
    for (const auto& [rate, coast] : {std::pair{Slow, 200.f}, {Medium, 100}, {Fast, 50}, {Fastest, 28.6f}}) {
        layer->setDecelerationRate(rate);
        layer->setContentOffset({}, false);
        flick(stage, kMiddle, {-10, 0}, 2);
        settle();
        EXPECT_NEAR(offset().x, -20 - coast, 0.5);
    }
    EXPECT_THAT(drags, testing::StartsWith("begin fling "));

    layer->setContentOffset({}, false);
    stage.press(kMiddle);
    stage.drag({194, 200});
    stage.release({194, 200});
    stage.step();
    // Six points in 10 ms are 600 a second or 10 a frame, so one frame after the release the
    // offset is -6 - 10 = -16. The tap then catches the content there.
    EXPECT_THAT(offset(), IsAt(-16, 0)) << "a move in no time counts as taking 10 ms";
    stage.tapAt(kMiddle);
    settle();
    EXPECT_THAT(offset(), IsAt(-16, 0));
}

TEST_F(ScrollLayer, AnEdgeResistsLikeARubberBandAndPullsTheContentBack) {
    struct Case {
        Bounces bounces;
        float maxDistance;
        float firstPull;
        float longPull;
    };
    // The long pull shows the reach: a quarter or half of the window's 200, unless a maximum
    // distance of zero or more sets it. The first pull of 8 moves the content by 8 * reach / 200,
    // so 8 * 50 / 200 = 2 and 8 * 20 / 200 = 0.8.
    for (const Case& edge : {Case{Bounces::None, -1, 0, 0},
                             {Bounces::Quarter, -1, 2, 50},
                             {Bounces::Half, -1, 4, 100},
                             {Bounces::Half, 20, 0.8f, 20},
                             {Bounces::Quarter, 0, 0, 0}}) {
        layer->setBounces(edge.bounces);
        layer->setMaxBounceDistanceX(edge.maxDistance);
        layer->setMaxBounceDistanceY(edge.maxDistance);
        // This corner is the limit of both axes at once, so the pull to the right and down strains
        // each of them.
        layer->setContentOffset({0, -800}, false);
        Vec2 finger = pull(stage, kMiddle, {8, -8});
        EXPECT_THAT(offset(), IsAt(edge.firstPull, -800 - edge.firstPull));
        for (int i = 0; i < 200; ++i) stage.drag(finger += {8, -8});
        EXPECT_THAT(offset(), IsAt(edge.longPull, -800 - edge.longPull));
        stage.release(finger);
        settle();
        EXPECT_THAT(offset(), IsAt(0, -800));
    }
}

TEST_F(ScrollLayer, AFlingIntoAnEdgeBouncesWithinItsReachWhileTheOtherAxisCoastsOn) {
    for (const auto& [bounces, reach] :
         {std::pair{Bounces::None, 0.f}, {Bounces::Quarter, 50}, {Bounces::Half, 100}}) {
        layer->setBounces(bounces);
        layer->setContentOffset({-100, 0}, false);
        // Reports from the previous round have to go, or their overshoot would count as the
        // furthest point of this one.
        reported.clear();
        flick(stage, kMiddle, {40, -10});
        settle();
        const float furthest = std::ranges::max(reported, {}, &Vec2::x).x;
        EXPECT_THAT(furthest, testing::AllOf(testing::Ge(reach / 2), testing::Le(reach)));
        EXPECT_NEAR(offset().x, 0, 0.01);
        // The vertical axis coasts as if there were no edge: 10 dragged and 10 / 0.05 = 200
        // coasted.
        EXPECT_NEAR(offset().y, -210, 0.5);
    }
}

TEST_F(ScrollLayer, OffsetsAndSizesEndInRangeAndEveryStepIsReported) {
    layer->setContentOffset({-400, -100}, true);
    stage.wait(0.5f);
    // Half of the second has passed, and an ease-out with exponent 3.2 has covered 0.5^(1 / 3.2),
    // about 0.805 of the way, which is -322.
    EXPECT_NEAR(offset().x, -400 * std::pow(0.5, 1 / 3.2), 0.1);
    EXPECT_EQ(reported.size(), 30U);
    settle();
    EXPECT_THAT(offset(), IsAt(-400, -100));

    for (const bool animated : {true, false}) {
        layer->setContentOffset({60, -900}, animated);
        settle();
        EXPECT_THAT(offset(), IsAt(0, -800));
    }

    layer->setContentOffset({-700, -700}, false);
    // A negative width becomes 1. The offset is then pulled into the new range: 0 across, since
    // the content is narrower than the window, and 200 - 600 = -400 down.
    layer->setContentSize({-5, 600});
    EXPECT_EQ(layer->contentSize(), (Size{1, 600}));
    EXPECT_THAT(offset(), IsAt(0, -400));
    layer->setBoundSize({200, 500});
    EXPECT_THAT(offset(), IsAt(0, -100));
}

TEST_F(ScrollLayer, ClipsDrawingAndTouchesToItsBoundAlsoWhenNestedAndMirrored) {
    layer->addChild(block(kRed, {{0, 0}, {1000, 1000}}));
    layer->addChildToBound(block(kGreen, {{0, 0}, {20, 20}}), 1);
    const auto nest = [&](Vec2 position) {
        auto* inner = layer->place(MVScrollLayer::create({100, 50}), position, 0, anchors::kBottomLeft);
        inner->setClipToBounds(true);
        inner->setTouchEnabled(false);
        inner->addChild(block(kBlue, {{-500, -500}, {1000, 1000}}));
        return inner;
    };
    // Mirrored and doubled in height, this layer covers x 200 to 300 and y 100 to 200 of the
    // content. Scrolled by -50 and seen through the window at (100, 100), it shows at x 250 to 350
    // and y 200 to 300.
    nest({300, 100})->setScale(-1, 2);
    nest({600, 0});
    flick(stage, {400, 400}, {-50, 0});
    // The tap catches the fling, which keeps the offset at -50 for the colours below.
    stage.tapAt({400, 400});
    expectColors(stage, {{{60, 150}, kRed}, {{110, 110}, kGreen}, {{340, 290}, kBlue}});

    layer->setClipToBounds(true);
    flick(stage, {400, 400}, {-50, 0});
    // A nested layer shows only where its own bound and the outer window overlap: blue starts at x
    // 250 and is cut at 300, although its bound goes on to 350.
    expectColors(stage, {{{98, 150}, kBlack},
                         {{102, 150}, kRed},
                         {{248, 250}, kRed},
                         {{252, 250}, kBlue},
                         {{298, 298}, kBlue},
                         {{302, 250}, kBlack},
                         {{280, 198}, kRed},
                         {{150, 302}, kBlack}});
    EXPECT_EQ(drags, "begin fling ");
}

TEST_F(ScrollLayer, PauseHoldsTheContainerAndItsChildren) {
    Node* child = layer->place(Node::create(), {});
    child->run(moveBy(1, {10, 0}));
    layer->setContentOffset({-100, 0}, true);
    layer->pause();
    stage.wait(2);
    // Neither the scroll to -100 nor the child's own move of 10 may advance. Once resumed, both
    // finish within a second, at 100 - 100 + 10 = 10.
    EXPECT_THAT(child->worldPosition(), IsAt(100, 100));
    layer->resume();
    stage.wait(1);
    EXPECT_THAT(child->worldPosition(), IsAt(10, 100));
}

}  // namespace
