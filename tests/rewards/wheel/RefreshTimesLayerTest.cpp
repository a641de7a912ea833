/*
 * Feeds seconds to the countdown and reads all label texts on the stage joined into one string, so
 * each case checks hours, minutes and seconds together.
 */
#include "rewards/wheel/RefreshTimesLayer.h"

#include <numeric>

#include "rewards/wheel/WheelArt.h"
#include "support/Stage.h"
#include "ui/kit/Pieces.h"

namespace {

TEST(Countdown, ShowsTheTimeOfDayLeftAndZerosForAnythingElse) {
    Stage stage;
    loadSheet(kWheelSheet);
    auto* countdown = stage.add(RefreshTimesLayer::create());
    const auto shown = [&] {
        const auto texts = stage.texts();
        return std::accumulate(texts.begin(), texts.end(), std::string());
    };

    // Fractions are dropped, whole days fall away (25 hours shows 01), and 45296 is 12 * 3600 + 34
    // * 60 + 56.
    const std::pair<double, const char*> cases[] = {
        {59.9, "00.00.59"}, {-1, "00.00.00"},        {86399, "23.59.59"},
        {NAN, "00.00.00"},  {25 * 3600, "01.00.00"}, {45296, "12.34.56"},
    };
    for (const auto& [seconds, text] : cases) {
        countdown->updateTimes(seconds);
        EXPECT_EQ(shown(), text) << seconds;
    }

    // The last case left 12.34.56, so the seconds stay at 56.
    countdown->getHoursNode()->updateTimes(123);
    countdown->getMinutesNode()->updateTimes(-7);
    EXPECT_EQ(shown(), "00.00.56");
}

}  // namespace
