/*
 * Runs the wheel's motion frame by frame until it rests, from nine starting angles to each segment
 * and at nine frame rates. The helper checks the path and measures the time, and the test then
 * checks the exact resting angle and the duration.
 */
#include "rewards/wheel/SpinMotion.h"

#include <gmock/gmock.h>

#include <random>

namespace {

/// Spins to rest, checking on the way that the wheel never swings back. Returns the seconds it took.
float spin(SpinMotion& motion, const std::function<float()>& nextFrame) {
    const float start = motion.getRotation();
    float furthest = start;
    float elapsed = 0;
    // The limit of 20 seconds ends the loop for a wheel that does not come to rest.
    while (!motion.isAtRest() && elapsed < 20) {
        EXPECT_GT(motion.getRotation(), furthest - 0.1f);
        // Taken before each advance, so the resting angle, which lies below 360, is not held
        // against the turns made so far.
        furthest = std::max(furthest, motion.getRotation());
        const float frame = nextFrame();
        motion.advance(frame);
        elapsed += frame;
    }
    EXPECT_TRUE(motion.isAtRest());
    EXPECT_GT(furthest - start, 6 * 360);
    return elapsed;
}

TEST(SpinMotion, StopsOnEverySegmentFromEveryOtherAtAnyFrameRate) {
    // Neighbours lie 45 degrees apart: segment 2 rests at 338 - 2 * 45 = 248.
    constexpr float kRests[] = {338, 293, 248, 203, 158, 113, 68, 23};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> stutter(0, 0.25f);

    // A rate of 0 stands for frames of random length.
    for (const float rate : {4.f, 7.f, 12.f, 24.f, 30.f, 60.f, 144.f, 500.f, 0.f}) {
        for (const float start : {0.f, 23.f, 68.f, 113.f, 158.f, 203.f, 248.f, 293.f, 338.f}) {
            for (int segment = 0; segment < SpinMotion::kSegments; ++segment) {
                SCOPED_TRACE(testing::Message() << rate << " a second, from " << start << " to " << segment);
                SpinMotion motion(start, segment);
                const float seconds = spin(motion, [&] { return rate > 0 ? 1 / rate : stutter(random); });

                ASSERT_EQ(motion.getRotation(), kRests[segment]);
                EXPECT_GT(seconds, 5.6f);
                EXPECT_LT(seconds, rate >= 60 ? 7.2f : 12.5f);
            }
        }
    }
}

}  // namespace
