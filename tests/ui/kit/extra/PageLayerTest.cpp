/*
 * Checks a scroll layer that comes to rest on whole pages, across or down. The fixture is its own
 * delegate and writes the callbacks into a string, while a marker node inside the content shows
 * how far it has scrolled. Tests set a page, move a finger and let time pass, then compare the
 * page number, the marker and the string. Because a page is 200 wide in a bound of 300, it rests
 * 50 from the edge, and page n rests at 50 - 200n.
 */
#include "engine/core/Text.h"
#include "support/Pixels.h"
#include "support/Swipe.h"
#include "ui/kit/extra/MVScrollPageLayer.h"

using namespace engine;
using namespace morvek;
using Style = MVScrollPageLayerStyle;

namespace {

/// Three pages 200 square in a bound 300 square, and what the delegate heard.
struct PageLayer : testing::Test, MVScrollPageLayerDelegate {
    PageLayer() { pages->setDelegate(this); }

    void scrollPageLayerDidBeginDrag(MVScrollPageLayer*) override { heard += "begin "; }
    void scrollPageLayerDidEndDrag(MVScrollPageLayer*) override { heard += "end "; }
    void scrollPageLayerWillMoveToPage(MVScrollPageLayer*, int page) override {
        heard += format("will%d ", page);
    }
    void scrollPageLayerDidMoveToPage(MVScrollPageLayer*, int page) override {
        heard += format("did%d ", page);
    }
    void scrollPageLayerDidScroll(MVScrollPageLayer*) override { ++scrolls; }

    Vec2 offset() const { return marker->worldPosition(); }

    static constexpr Vec2 kMiddle{150, 150};
    static constexpr std::pair<Style, Vec2> kStyles[] = {{Style::Horizontal, {1, 0}},
                                                         {Style::Vertical, {0, 1}}};
    Stage stage;
    // The order of these fields matters: members are initialised as declared, and the layer needs
    // the stage just as the marker needs the layer.
    MVScrollPageLayer* pages = stage.add(MVScrollPageLayer::create({300, 300}, {200, 200}, 3));
    Node* marker = pages->place(Node::create(), {});
    std::string heard;
    int scrolls = 0;
};

TEST_F(PageLayer, AReleaseSettlesOnTheNearestPageOrTurnsOneWhenFastEnough) {
    struct Swipe {
        int from;
        float distance;
        float speed;
        int to;
    };
    for (const auto& [style, axis] : kStyles) {
        pages->setStyle(style);
        // From 350 points a second on, a release goes to the next page in the direction of the
        // motion, seen from where the content is: -120 leads to page 1 and -220 to page 2. Below
        // that speed the nearest page wins, with the change at 100, half a page. A last move
        // backwards returns to the page it came from, and beyond the last page there is nothing to
        // turn to.
        for (const Swipe& swipe : {Swipe{0, -60, -349, 0},
                                   {0, -60, -350, 1},
                                   {0, -99, -8, 0},
                                   {0, -100, -8, 1},
                                   {0, -120, -800, 1},
                                   {0, -220, -800, 2},
                                   {1, 60, 350, 0},
                                   {1, -60, 800, 1},
                                   {2, -60, -800, 2}}) {
            pages->setPage(swipe.from);
            const Vec2 end = kMiddle + axis * swipe.distance;
            // The last move covers an eighth of the speed in an eighth of a second. For -60 at
            // -350 the finger first goes to -16.25, then makes the remaining -43.75 in 0.125 s,
            // which is -350 a second.
            pull(stage, kMiddle, axis * (swipe.distance - swipe.speed / 8));
            stage.step(0.125f);
            stage.drag(end);
            stage.release(end);
            stage.wait(0.7f);
            const Vec2 rest = axis * static_cast<float>(50 - 200 * swipe.to);
            EXPECT_EQ(pages->getPage(), swipe.to) << swipe.distance << " at " << swipe.speed;
            EXPECT_THAT(offset(), IsAt(rest.x, rest.y));
        }
    }
}

TEST_F(PageLayer, TheEndsGiveByTheBouncesRateAndThenHold) {
    for (const auto& [style, axis] : kStyles) {
        pages->setStyle(style);
        for (const auto& [page, outward] : {std::pair{0, axis}, {2, -axis}}) {
            // The page has to be in place at once, even though the release of the previous round
            // has had no time to settle.
            pages->setPage(page);
            const Vec2 rest = offset();
            // Past an end the content follows at half the rate: four moves of 10 give 20. The
            // sideways 7 of each move is ignored.
            Vec2 finger = pull(stage, kMiddle, outward * 10 + Vec2{axis.y, axis.x} * 7, 4);
            EXPECT_EQ(offset() - rest, outward * 20);
            for (int i = 0; i < 50; ++i) stage.drag(finger += outward * 10);
            // By now the finger has gone 540 points, and half of that would be 270, but the
            // content holds at 95.
            EXPECT_EQ(offset() - rest, outward * 95);
            stage.release(finger);
        }
    }
}

TEST_F(PageLayer, TheDelegateFollowsASwipeAndATap) {
    flick(stage, kMiddle, {-20, 0}, 2);
    EXPECT_EQ(heard, "begin end will1 ");
    stage.wait(2);
    EXPECT_EQ(heard, "begin end will1 did1 ");
    // Two reports come from the drag and about 21 from the frames of the settling move, some 0.35
    // s at 60 frames a second.
    EXPECT_NEAR(scrolls, 2 + 21, 1);

    heard.clear();
    stage.tapAt(kMiddle);
    stage.wait(1);
    // A tap begins no drag, yet its end is reported and the layer settles again on the page it is
    // already on.
    EXPECT_EQ(heard, "end will1 did1 ");

    heard.clear();
    pages->setClipToBounds(true);
    // The press at x 350 is outside the bound of 300 and is refused because clipping is on; the
    // next one is inside but scrolling is off.
    flick(stage, {350, 150}, {-20, 0});
    pages->setScrollEnabled(false);
    flick(stage, kMiddle, {-20, 0});
    EXPECT_EQ(heard, "");
}

TEST_F(PageLayer, EveryChangeLeavesAPageInTheMiddle) {
    pages->scrollToPage(1, true);
    stage.step();
    // Page 5 is beyond the end, so the last page is taken: 50 - 2 * 200 = -350. The new target
    // also replaces the move that is still running.
    pages->scrollToPage(5, true);
    stage.wait(1);
    EXPECT_THAT(offset(), IsAt(-350, 0));

    pages->moveToPage(0);
    stage.step();
    pages->scrollToPage(2, false);
    stage.wait(1);
    EXPECT_THAT(offset(), IsAt(-350, 0));

    pages->setNumberOfPage(2);
    pages->setPageSize({100, 100});
    pages->setContentSize({400, 300});
    // Page 2 no longer exists, so page 1 is current. With a bound of 400 and pages of 100 it rests
    // at (400 - 100) / 2 - 100 = 50.
    EXPECT_THAT(offset(), IsAt(50, 0));

    pages->setStyle(Style::None);
    flick(stage, kMiddle, {-20, -20}, 3);
    EXPECT_THAT(offset(), IsAt(0, 0));
    pages->setNumberOfPage(-1);
    EXPECT_EQ(pages->getPage(), 0);
}

TEST_F(PageLayer, ClipsOnlyWhereASubclassAsksForIt) {
    struct Clipped : MVScrollPageLayer {
        // The clip applies to what is drawn between the two calls, so the base class has to draw
        // inside them.
        void drawWithChildren(Renderer& renderer, const DrawState& state) override {
            beforeDraw(renderer);
            MVScrollPageLayer::drawWithChildren(renderer, state);
            afterDraw(renderer);
        }
    };
    auto* clipped = stage.scene()->place(make<Clipped>(Size{300, 300}), {0, 400});
    for (MVScrollPageLayer* layer : std::initializer_list<MVScrollPageLayer*>{clipped, pages}) {
        layer->setClipToBounds(true);
        layer->addChild(block(kRed, {{0, 0}, {600, 200}}));
    }
    // The red block reaches past x 300 in both layers. At 302 it still shows in the plain layer
    // and is cut off in the subclass, though both have clipping switched on.
    expectColors(stage, {{{302, 100}, kRed}, {{298, 500}, kRed}, {{302, 500}, kBlack}});
}

}  // namespace
