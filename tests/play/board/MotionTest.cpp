/*
 * Checks the board's motions by running them on bare nodes and stepping the clock by hand. Falls
 * are measured for length, halfway height and exact end; the sideways move is run together with a
 * vertical one to show that they don't disturb each other.
 */
#include "engine/actions/Actions.h"
#include "play/board/MoveX.h"
#include "play/board/SlowFallActionY.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(BoardMotion, FallsGatherSpeedAndEndExactlyWhateverTheFrames) {
    struct Case {
        std::function<Action*()> create;
        float seconds;
        float halfwayY;
        Vec2 end;
    };
    const Vec2 from{100, 500};
    const Case cases[] = {
        {[&] {
             // The length is the square root of 2 * 400 / 2000, about 0.6325 seconds. Half that
             // time covers a quarter of the height, so y is 400 and not 300.
             return FreeFallAction::create(from, {120, 100}, 2000);
         },
         0.6325f,
         400,
         {120, 100}},
        {[&] {
             // The sign of the acceleration makes no difference: the length and the path equal
             // those of the case above.
             return FreeFallAction::create(from, {100, 100}, -2000);
         },
         0.6325f,
         400,
         {100, 100}},
        {[&] {
             // An acceleration of 0 acts like 1, which gives 2 seconds for a drop of 2 and avoids
             // a division by zero.
             return FreeFallAction::create(from, {100, 498}, 0);
         },
         2,
         499.5f,
         {100, 498}},
        {[&] {
             // With no height to fall the action still lasts one frame, and that is enough to
             // carry x to its target.
             return FreeFallAction::create(from, {120, 500});
         },
         1.f / 60,
         500,
         {120, 500}},
        {[&] { return SlowFallActionY::create(400, from); }, 0.2f, 510, {100, 540}},
    };
    Stage stage;
    for (const Case& fall : cases) {
        Node* node = stage.scene()->place(Node::create(), from);
        EXPECT_NEAR(node->run(fall.create())->duration(), fall.seconds, 0.001f);
        stage.step(fall.seconds / 2);
        // A fall keeps its starting column until it ends and then takes x from the target, as 100
        // to 120 in the first case.
        EXPECT_EQ(node->x(), from.x);
        EXPECT_NEAR(node->y(), fall.halfwayY, 0.1f);
        // This step runs half the duration too far; the node must stop on the target and not
        // beyond it.
        stage.step(fall.seconds);
        EXPECT_EQ(node->position(), fall.end);
    }
}

TEST(BoardMotion, ASidewaysMoveLeavesTheHeightToOthers) {
    Stage stage;
    Node* node = stage.add(Node::create());
    // The height of 999 must be ignored, otherwise it would fight with the moveBy below.
    node->run(MoveX::create(1, {100, 999}));
    node->run(moveBy(0.5f, {0, 40}));
    stage.wait(1);
    EXPECT_NEAR(node->x(), 100, 0.01f);
    EXPECT_NEAR(node->y(), 40, 0.01f);
}

}  // namespace
