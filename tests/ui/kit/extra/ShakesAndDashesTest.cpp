/*
 * Checks two shaking actions and a dashed line by what they leave on a node or on the screen. The
 * shake tests step an action frame by frame or to its middle, and then make sure the node gets its
 * old position or scale back. For the line, a helper samples a captured image along a path and
 * turns it into a string of ink and blanks, which the tests compare. The last test covers a small
 * parser of comma-separated positions.
 */
#include "support/Stage.h"
#include "ui/kit/extra/MVDashLine.h"
#include "ui/kit/extra/MVDashLinePos.h"
#include "ui/kit/extra/MVShake.h"
#include "ui/kit/extra/MVShakeScale.h"

using namespace engine;

namespace {

TEST(Shake, GrowsWithTimeAndPutsTheNodeBack) {
    Stage stage;
    Node* node = stage.scene()->place(Node::create(), {100, 100});
    node->run(MVShake::createWithStrength(1, 10, 0));
    std::vector<float> jolts;
    // The loop stops one frame short of the second, since frame 60 already puts the node back.
    for (int frame = 1; frame < 60; ++frame) {
        stage.step();
        jolts.push_back(node->x() - 100);
        // The limit grows evenly to the strength of 10, so at frame n it is 10 * n / 60, or n / 6.
        ASSERT_LE(std::abs(jolts.back()), frame / 6.0 + 0.001);
        ASSERT_EQ(node->y(), 100);
    }
    EXPECT_LT(std::ranges::min(jolts), -5);
    EXPECT_GT(std::ranges::max(jolts), 5);
    stage.step();
    EXPECT_EQ(node->position(), (Vec2{100, 100}));

    node->run(MVShake::create(1, 10));
    stage.wait(0.5f);
    EXPECT_NE(node->y(), 100);
    // Stopping halfway has to restore the position too, not just reaching the end.
    node->stopAllActions();
    EXPECT_EQ(node->position(), (Vec2{100, 100}));
}

TEST(Shake, OfScaleSnapsBackAtItsEnd) {
    Stage stage;
    Node* node = stage.add(Node::create());
    node->setScale(1, 2);
    node->run(MVShakeScale::create(0.3f, 1.5f));
    stage.wait(0.15f);
    // Both axes head for 1.5 and are halfway: 1 + 0.5 / 2 = 1.25 and 2 - 0.5 / 2 = 1.75.
    EXPECT_NEAR(node->scaleX(), 1.25, 0.001);
    EXPECT_NEAR(node->scaleY(), 1.75, 0.001);
    stage.wait(0.15f);
    EXPECT_EQ((Vec2{node->scaleX(), node->scaleY()}), (Vec2{1, 2}));
}

/// What the screen shows every five points from `from` on: '#' for ink.
std::string pattern(Stage& stage, Vec2 from, Vec2 direction, int samples) {
    const Image image = stage.capture();
    std::string seen;
    // Samples lie in the middle of each stretch of five points, 2.5 from its start, to keep clear
    // of the borders between dash and gap.
    for (Vec2 point = from + direction * 2.5f; samples > 0; --samples, point += direction * 5) {
        const Vec2 at = Director::shared().view().toFrame(point);
        seen += image.at(static_cast<int>(at.x), static_cast<int>(at.y)).r > 128 ? '#' : '.';
    }
    return seen;
}

TEST(DashLine, CarriesItsPatternRoundCornersAndCrawls) {
    Stage stage;
    MVDashLine* line = stage.scene()->place(MVDashLine::create({0, 0}, {45, 0}, 2, 10, 10, 50), {100, 100});
    for (const Vec2 point : {Vec2{45, 40}, {45, 40}, {45, 80}}) line->addPath(point);
    stage.wait(1);
    EXPECT_EQ(pattern(stage, {100, 100}, {1, 0}, 10), "##..##..#.");
    // The dash begun at 40 has 5 points left at the corner, so the second leg opens with a single
    // mark. Ink ends at 40, where the repeated point lies, and the stretch up to (45, 80) stays
    // blank.
    EXPECT_EQ(pattern(stage, {145, 100}, {0, 1}, 12), "#..##..#....");

    line->startAnimation();
    stage.wait(3);
    // The earlier second of waiting moved nothing, as the animation had not been started. Now
    // three seconds at 50 make 150 points, seven periods of 20 and 10 over, so dashes and gaps
    // have changed places.
    EXPECT_EQ(pattern(stage, {100, 100}, {1, 0}, 10), "..##..##..");
    line->setSpeed(-75);
    stage.wait(1);
    line->stopAnimation();
    stage.wait(1);
    EXPECT_EQ(pattern(stage, {100, 100}, {1, 0}, 10), ".##..##...");
}

TEST(DashLine, KeepsItsWidthInPixelsAndSurvivesAnyPattern) {
    Stage stage({.frame = {960, 1600}});
    MVDashLine* line = stage.scene()->place(MVDashLine::create({0, 0}, {10, 0}, 20, 5, 5, 0), {100, 100});
    line->setScale(3);
    // The frame has two pixels to a point, so a width of 20 pixels covers 10 points, or two
    // samples. The scale of 3 lengthens the line but leaves the width alone.
    EXPECT_EQ(pattern(stage, {105, 85}, {0, 1}, 6), "..##..");

    // At scale 3 the line is 30 points long, six samples, and a dash of 5 takes three of them. A
    // negative gap shorter than the dash makes the dashes overlap into a solid line, while a
    // period of zero or less draws nothing. Tiny periods must come out solid as well, without a
    // walk through each dash.
    const std::tuple<float, float, const char*> patterns[] = {
        {5, 5, "###...."}, {0, 0, "......."},  {5, -5, "......."},          {-5, 2, "......."},
        {0, 5, "......."}, {5, -2, "######."}, {1e-30f, 1e-30f, "######."}, {5, 1e-30f, "######."}};
    for (const auto& [dash, gap, expected] : patterns) {
        line->setLength(dash);
        line->setStipple(gap);
        EXPECT_EQ(pattern(stage, {100, 100}, {1, 0}, 7), expected) << dash << ' ' << gap;
    }
}

TEST(DashLine, PositionsAreReadLeniently) {
    using Numbers = std::array<int, 3>;
    for (const auto& [text, expected] :
         {std::pair{"3,4", Numbers{3, 4, 0}}, {"x,2,1", {0, 2, 1}}, {"7th,-1,2,9", {7, -1, 2}}}) {
        const auto* position = MVDashLinePos::create(String::create(text));
        EXPECT_EQ((Numbers{position->getRow(), position->getCol(), position->getDirection()}), expected);
    }
    for (String* nothing : {String::create(""), String::create(",,"), static_cast<String*>(nullptr)})
        EXPECT_FALSE(MVDashLinePos::create(nothing));
}

}  // namespace
