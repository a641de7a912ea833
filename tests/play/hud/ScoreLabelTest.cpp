/*
 * Drives a score label on a stage of its own and compares the number it shows as time passes. The
 * helper loads the number sheet before creating the label and then starts its updates, so a test
 * has just to set a target and advance the stage.
 */
#include "play/hud/ScoreLabel.h"

#include "support/Stage.h"
#include "ui/kit/Pieces.h"

namespace {

ScoreLabel* countingLabel(Stage& stage, int score) {
    loadSheet("Game/ScoreNumber");
    ScoreLabel* label = stage.add(ScoreLabel::create(score, "ScoreNumber/", "Game/ScoreNumber.pvr.ccz"));
    label->startUpdate();
    return label;
}

TEST(ScoreLabel, CountsExactlyToItsTargetInEitherDirectionAtAnySize) {
    Stage stage;
    struct Case {
        int from;
        int to;
        const char* firstFrame;
    };
    // The first frame adds 20 of 1000, but less than a whole point of 45, so that text stands
    // still. 30,000,045 is odd and above 16,777,216, where a float can no longer hold odd
    // integers.
    for (const Case& count :
         {Case{0, 1000, "20"}, {1000, 500, "989"}, {30'000'000, 30'000'045, "30000000"}}) {
        ScoreLabel* label = countingLabel(stage, count.from);
        label->setScore(count.to, true);
        stage.step();
        EXPECT_EQ(label->getString(), count.firstFrame);
        stage.wait(8);
        EXPECT_EQ(label->getString(), std::to_string(count.to));
    }
}

TEST(ScoreLabel, FreezesWhenStoppedAndMayStopItselfOnArrival) {
    Stage stage;
    ScoreLabel* label = countingLabel(stage, 0);
    label->setScore(1000, true);
    label->stopUpdate();
    stage.wait(1);
    label->startUpdate();
    stage.step();
    EXPECT_EQ(label->getDisplayScore(), 20);

    label->setAnimationSpeed(11);
    label->setCompletedAutoStop(true);
    stage.wait(0.5f);
    // The label reached 1000 during the half second and stopped itself there, so this new target
    // leaves the text alone.
    label->setScore(2000, true);
    stage.wait(1);
    EXPECT_EQ(label->getString(), "1000");
}

}  // namespace
