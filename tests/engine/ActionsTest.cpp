/*
 * Steps a test stage by exact amounts of time and compares nodes, callbacks and particles with
 * values worked out by hand. Most tests start actions on a node, pass one long frame or several
 * short ones, and read the node's position, scale or opacity. Others record callbacks as letters
 * in a string, which shows their order as well as their number. The easing curves are called
 * directly, without a stage.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/ParticleSystem.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// The first frame of 0.8 s spends 0.3 s on the delay and hands 0.5 s to the move, which gets
// halfway to 100.1. The rest runs past the total of 2 s, and the end values are compared exactly,
// so the last step must set the target and not an interpolated value.
TEST(Actions, SequenceCarriesLeftoverTimeAndEndsExactly) {
    Stage stage;
    Node* node = stage.add(Node::create());
    node->run(
        sequence({delay(0.3f), moveTo(1, {100.1f, 0}), ease(easing::exponentialIn, scaleTo(0.7f, 0.3f))}));
    stage.step(0.8f);
    EXPECT_NEAR(node->x(), 50.05f, 1e-3);
    stage.wait(1.3f, 0.13f);
    EXPECT_EQ(node->x(), 100.1f);
    EXPECT_EQ(node->scale(), 0.3f);
    EXPECT_FALSE(node->hasActions());
}

// One frame of a second covers both actions. The first says a at 0, b at 0.1, c at 0.4, 0.5 and
// 0.6, then d; the endless one reaches 0.3, 0.6 and 0.9. The marks are grouped by action and not
// merged by time, because the first action uses up the whole frame before the second runs.
TEST(Actions, ALongFrameSkipsNoCallback) {
    Stage stage;
    std::string heard;
    const auto say = [&](char mark) { return call([&heard, mark] { heard += mark; }); };
    stage.scene()->run(sequence({say('a'), delay(0.1f), together({say('b'), delay(0.2f)}),
                                 repeat(sequence({delay(0.1f), say('c')}), 3), say('d')}));
    stage.scene()->run(forever(sequence({delay(0.3f), say('!')})));
    stage.step(1);
    EXPECT_EQ(heard, "abcccd!!!");
}

// Two moves on one node must each add their own change. If they set absolute positions, the later
// one would wipe out the other's share and x would not reach 110.
TEST(Actions, MovesThatRunTogetherAddUp) {
    Stage stage;
    Node* node = stage.add(Node::create());
    node->run(moveTo(1, {100, 0}));
    node->run(moveBy(0.5f, {10, 40}));
    stage.wait(1);
    EXPECT_NEAR(node->x(), 110, 1e-3);
    EXPECT_NEAR(node->y(), 40, 1e-3);
}

// The clone keeps its own progress and starting point: the same move by 10 takes one node from 0
// to 10 and the other from 100 to 110.
TEST(Actions, ClonesRunOnTheirOwn) {
    Stage stage;
    Action* original = sequence({moveBy(0.5f, {10, 0}), fadeTo(0.5f, 55)});
    Node* first = stage.add(Node::create());
    Node* second = stage.add(Node::create());
    second->setX(100);
    first->run(original);
    second->run(original->clone());
    stage.wait(1);
    EXPECT_EQ(first->x(), 10);
    EXPECT_EQ(second->x(), 110);
    EXPECT_EQ(second->opacity(), 55);
}

// Just the 0.5 s on the stage counts: half of the move to 60, and ticks at 0.25 and 0.5 s. The
// false passed on removal keeps the action and the schedule for the next time.
TEST(Actions, WaitWhileTheirNodeIsOffTheStage) {
    Stage stage;
    const RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->run(moveTo(1, {60, 0}));
    node->schedule("tick", 0.25f, [&](float) { ++ticks; });
    stage.wait(2);
    stage.add(node.get());
    stage.wait(0.5f);
    node->removeFromParent(false);
    stage.wait(2);
    EXPECT_NEAR(node->x(), 30, 1e-3);
    EXPECT_EQ(ticks, 2);

    stage.add(node.get());
    // Ends the move but not the schedule, so 10 s more add 40 ticks to the 2 while x stays at 30.
    node->stopAllActions();
    stage.wait(10);
    EXPECT_NEAR(node->x(), 30, 1e-3);
    EXPECT_EQ(ticks, 42);
}

// Removing the parent from a child's callback must leave both alive until the callback returns,
// yet silence the rest of the sequence and the parent's own pending call. On the scene, the
// earlier callback stops the one tagged 7 before its turn comes.
TEST(Actions, ACallbackMayRemoveItsOwnNodeOrStopOthers) {
    Stage stage;
    std::string heard;
    Node* parent = stage.add(Node::create());
    Node* child = parent->place(Node::create(), {});
    child->run(sequence({call([&] {
                             parent->removeFromParent();
                             heard += parent->children().size() == 1 ? "a" : "?";
                         }),
                         call([&] { heard += "never"; })}));
    parent->after(0, [&] { heard += "never"; });
    stage.scene()->after(0, [&] { stage.scene()->stopAction(7); });
    stage.scene()->after(
        0, [&] { heard += "never"; }, 7);
    stage.wait(1);
    EXPECT_EQ(heard, "a");
}

TEST(Actions, RotationIsClockwiseAndFlipTurnShowsTheEdge) {
    Stage stage;
    Node* node = stage.add(Node::create());
    // From 350 to 90 the short way leads through 360, a turn of 100 degrees, so halfway is 400,
    // which reads as 40.
    node->setRotation(350);
    node->run(rotateTo(1, 90));
    stage.step(0.5f);
    EXPECT_NEAR(node->rotation(), 40, 1e-3);
    stage.step(0.5f);
    EXPECT_NEAR(node->toWorld({0, 10}).x, 10, 1e-3);

    node->setRotation(0);
    node->run(flipTurn(1, 0, 90));
    stage.step(1);
    // A quarter flip turns the node edge-on: its width shrinks to nothing while heights stay as
    // they were.
    EXPECT_NEAR(node->toWorld({10, 10}).x, 0, 1e-3);
    EXPECT_NEAR(node->toWorld({10, 10}).y, 10, 1e-3);
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<easing::Curve, float, float> cases[] = {
        {easing::sineIn, 0.5f, 0.2929f},       {easing::sineInOut, 0.25f, 0.1464f},
        {easing::exponentialOut, 0.2f, 0.75f}, {easing::exponentialInOut, 0.6f, 0.875f},
        {easing::backOut, 0.5f, 1.0877f},      {easing::backInOut, 0.25f, -0.0997f},
        {easing::bounceOut, 0.5f, 0.7656f},    {easing::out(2), 0.25f, 0.5f},
        {easing::inOut(3), 0.75f, 0.9375f},    {easing::elasticOut(), 0.15f, 1.3536f},
    };
    // Results may leave the range from 0 to 1, as backOut and backInOut do above, so callers must
    // not expect clamped values. The ends get a wider tolerance than the middle.
    for (const auto& [curve, at, value] : cases) {
        EXPECT_NEAR(curve(at), value, 1e-3);
        EXPECT_NEAR(curve(0), 0, 2e-3) << value;
        EXPECT_NEAR(curve(1), 1, 2e-3) << value;
    }
}

TEST(Particles, NoLifeAndAnEndlessRateGiveOneFiniteBurst) {
    Stage stage;
    auto* burst = stage.add(ParticleSystem::create({.budget = 300,
                                                    .duration = -0.5f,
                                                    .emissionRate = INFINITY,
                                                    .life = {0, 0.5f},
                                                    .speed = {100},
                                                    .startSize = {9}}));
    burst->setPosition({200, 200});
    burst->setTexture(makeOwned<Texture>(Image::blank(2, 2)));
    // A step of no time is a trap here, since zero times an endless rate is not a number. The
    // vertices are tested for finite positions for the same reason.
    stage.step(0);
    stage.step();
    // Lives spread evenly around zero leave about half of the budget of 300 alive, and none lasts
    // beyond half a second.
    EXPECT_THAT(burst->particleCount(), testing::AllOf(testing::Gt(100U), testing::Lt(200U)));
    for (const auto& vertex : Director::shared().compose().vertices)
        ASSERT_TRUE(std::isfinite(vertex.position.length()));
    stage.wait(0.5f);
    EXPECT_EQ(burst->particleCount(), 0U);
}

}  // namespace
