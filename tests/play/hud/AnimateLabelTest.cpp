/*
 * Steps a stage's clock by hand and reads the label's text to follow its count from one number to
 * another. The fixture is the label's delegate and counts the reports of a finished run, so a
 * report that is missing, doubled or made for a number shown at once is noticed. Tests share no
 * state beyond the fixture's setup, but the loops reuse one label and therefore reset the number
 * and the count of finishes.
 */
#include "play/hud/AnimateLabel.h"

#include <climits>

#include "support/Stage.h"
#include "ui/kit/Pieces.h"

using Type = AnimateLabel::AnimateType;

namespace {

struct CountUpLabel : testing::Test, AnimateLabelDelegate {
    CountUpLabel() {
        loadSheet("MainMenu/Store/PriceNumber");
        label = stage.add(AnimateLabel::create("0", "PriceNumber/p", "MainMenu/Store/PriceNumber.pvr.ccz"));
        label->setDelegate(this);
    }
    void animateLabelDidFinish(AnimateLabel*) override { ++finishes; }
    std::string shown() const { return stage.texts().at(0); }

    Stage stage;
    AnimateLabel* label;
    int finishes = 0;
};

TEST_F(CountUpLabel, FollowsEachCurveToItsTargetAndSaysSoOnce) {
    // Values at a quarter of the way from 0 to 1000, with the fraction dropped: EaseIn gives 0.25
    // cubed, 15.6, shown as 15. The unknown type 42 must count like Linear.
    const std::pair<Type, int> aQuarterIn[] = {
        {Type::Linear, 250},          {Type::EaseIn, 15},       {Type::EaseOut, 629},
        {Type::EaseInOut, 62},        {Type::ExponentialIn, 4}, {Type::ExponentialOut, 823},
        {Type::ExponentialInOut, 15}, {Type::SineIn, 76},       {Type::SineOut, 382},
        {Type::SineInOut, 146},       {Type{42}, 250}};
    for (const auto& [type, value] : aQuarterIn) {
        finishes = 0;
        label->setAnimateType(type);
        label->updateLabelNumber(0, false);
        label->updateLabelNumber(1000, true);
        // An unset duration is 1.5 seconds, of which this is a quarter; the three equal steps
        // below complete it.
        stage.step(0.375f);
        EXPECT_EQ(shown(), std::to_string(value));
        stage.wait(1.125f, 0.375f);
        EXPECT_EQ(shown(), "1,000");
        // Time runs on after the end to show that the finish is not reported again.
        stage.wait(1);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(CountUpLabel, ShowsAtOnceWhatItCannotCountUpTo) {
    // Starts a count that the updates below cut off. If it went on, it would report a finish
    // during the wait at the end.
    label->updateLabelNumber(5000, true);
    // Numbers appear at once when no animation is asked for or when the target lies below the
    // start, and a negative target is shown as 0.
    for (const auto& [from, to, animated, text] : {std::tuple{0, 1234567, false, "1,234,567"},
                                                   {900, 300, true, "300"},
                                                   {-9, -5, true, "0"},
                                                   {0, INT_MAX, false, "2,147,483,647"}}) {
        label->updateLabelNumber(from, to, animated);
        EXPECT_EQ(shown(), text);
    }
    stage.wait(2);
    EXPECT_EQ(finishes, 0);
}

TEST_F(CountUpLabel, CountsOnFromWhatIsShownAtItsOwnPace) {
    label->setAnimateType(Type::Linear);
    label->setDuration(1);
    label->setUpdateInterval(0.5f);
    label->updateLabelNumber(200, false);
    label->updateLabelNumber(500, true);
    // The text changes every half second although the clock moves in quarters: 200 holds at 0.25,
    // half of the 300 is added at 0.5, and the rest at 1.
    for (const char* text : {"200", "350", "350", "500"}) {
        stage.step(0.25f);
        EXPECT_EQ(shown(), text);
    }

    // Steps of 1 at least end a short count early: on request, and always among large numbers.
    label->setUpdateInterval(0);
    using enum AnimateLabel::LabelFormat;
    for (const auto& [format, from] : {std::pair{WholeSteps, 0}, {FineSteps, 100000}}) {
        finishes = 0;
        label->setLabelFormat(format);
        label->updateLabelNumber(from, false);
        label->updateLabelNumber(from + 6, true);
        // Six steps of 1 at one step a frame take 0.1 seconds, far less than the duration of 1
        // second set above.
        EXPECT_NEAR(stage.waitUntil([&] { return finishes > 0; }), 0.1, 0.001);
    }
}

TEST_F(CountUpLabel, ShrinksToItsPerfectWidthButNeverGrows) {
    label->setPerfectWidth(50);
    label->updateLabelNumber(1234567, false);
    EXPECT_LT(label->scale(), 1);
    EXPECT_FLOAT_EQ(label->scaledSize().width, 50);
    // The scale is worked out anew for each number, so a short one returns to full size after a
    // long one was shrunk.
    label->updateLabelNumber(7, false);
    EXPECT_EQ(label->scale(), 1);
}

}  // namespace
