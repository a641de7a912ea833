/*
 * Checks how a label made of letter batches picks its font file, types its text and plays
 * staggered effects. A font with two pages puts the two letters into separate batches, so a test
 * can watch one start after the other. The fixture puts a fresh label on a stage; a test starts an
 * effect, moves time on with wait or step, and compares positions, colours or parents with the
 * layout at rest. Several effects run in turn on one label, so each has to be finished before the
 * next begins.
 */
#include "engine/actions/Actions.h"
#include "foundation/language/MVLocalizedString.h"
#include "support/BlockFont.h"
#include "support/Pixels.h"
#include "support/Swipe.h"
#include "ui/kit/extra/MVLabelBMFontAnimated.h"

using namespace engine;
using namespace morvek;
using Animated = MVLabelBMFontAnimated;

namespace {

/// "a" on the first page and "c" on the second: a label 50 by 30, its batches at (10, 15) and (35, 15).
struct BMFontLabel : testing::Test {
    BMFontLabel() { show(font.twoPages(), "ac"); }

    void show(const std::string& file, const std::string& text) {
        // Clearing the scene leaves a single label on the stage, so a test can start again with
        // both batches in place after a run has removed one.
        stage.scene()->removeAllChildren();
        label = stage.scene()->place(Animated::createWithBMFont(file, text), {240, 400});
    }
    Node* batch(int index) const { return label->batches().at(index); }
    void expectAtRest() const {
        EXPECT_THAT(batch(0)->position(), IsAt(10, 15));
        EXPECT_THAT(batch(1)->position(), IsAt(35, 15));
        for (const Node* each : label->batches()) {
            EXPECT_FALSE(each->hasActions());
            EXPECT_EQ(each->opacity(), kOpaque);
            EXPECT_EQ(each->scale(), 1);
        }
    }

    Stage stage;
    BlockFont font;
    Animated* label = nullptr;
};

TEST_F(BMFontLabel, OpensTheFontOfTheCurrentLanguage) {
    const auto fileFor = [&](MVLanguageType language) {
        MVLanguageHelper::setCurrentLanguage(language);
        return MVLocalizedString::sharedInstance()->getLocalizedFntName(font.folder() + "blocks");
    };
    EXPECT_THAT(fileFor(LanguageChinese), testing::EndsWith("blocks_zh.fnt"));
    EXPECT_THAT(fileFor(LanguageTraditionalChinese), testing::EndsWith("blocks_zht.fnt"));
    EXPECT_EQ(fileFor(LanguageRussian), font.onePage());
    // The height of 60 is two lines of the 30 that a one-line label measures, so the text was
    // wrapped to fit the given width of 60.
    const auto* wrapped =
        MVLabelBMFont::createWithBMFont(fileFor(LanguageGerman), "aa cc", HorizontalAlignment::Left, 60);
    EXPECT_EQ(wrapped->contentSize(), (Size{50, 60}));
}

TEST_F(BMFontLabel, TypesWholeCharacters) {
    EXPECT_EQ(label->setAnimationString("", 0.1f), 0);
    EXPECT_EQ(label->getString(), "ac");
    // This text is replaced before any time passes, so none of it may turn up later. The result is
    // the typing time: three characters at 0.1 s make 0.3 s. The я takes two bytes in UTF-8, so
    // counting bytes would give 0.4 s and split the letter.
    label->setAnimationString("bbbbb", 0.1f);
    EXPECT_FLOAT_EQ(label->setAnimationString("aяc", 0.1f), 0.3f);
    // The full text stands twice to show that typing stops once it is complete.
    for (const char* shown : {"", "a", "aя", "aяc", "aяc"}) {
        EXPECT_EQ(label->getString(), shown);
        stage.wait(0.1f);
    }
}

TEST_F(BMFontLabel, TheBatchThatStartsLastCallsBackAndLeaves) {
    using Run = std::function<void(Action*, Animated::Callback)>;
    // Each entry holds the runner, the index of the batch that starts last, and the time of the
    // callback. At once, both end after 0.5 s; with a delay of 1 s between them, the later one
    // ends at 1 + 0.5 = 1.5 s.
    const std::tuple<Run, int, float> runners[] = {
        {[&](Action* action, auto done) { label->runActionOnAllSprites(action, true, done); }, 1, 0.5f},
        {[&](Action* action, auto done) { label->runActionOnAllSpritesSequentially(action, 1, true, done); },
         1, 1.5f},
        {[&](Action* action, auto done) {
             label->runActionOnAllSpritesSequentiallyReverse(action, 1, true, done);
         },
         0, 1.5f}};
    for (const auto& [run, last, seconds] : runners) {
        show(font.twoPages(), "ac");
        int calls = 0;
        run(rotateBy(0.5f, 90), [&] { ++calls; });
        EXPECT_NEAR(stage.waitUntil([&] { return calls > 0; }), seconds, 0.001);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(batch(last)->parent());
        EXPECT_TRUE(batch(1 - last)->parent());
        // The sum of 180 shows that both batches turned by 90, although a single action object was
        // handed in.
        EXPECT_EQ(batch(0)->rotation() + batch(1)->rotation(), 180);
    }
}

TEST_F(BMFontLabel, EntrancesStartOffTheScreenAndEndInPlace) {
    using Entrance = std::function<void(Animated*)>;
    const std::tuple<Entrance, Vec2, int> entrances[] = {
        {[](Animated* in) { in->animateInFlyInFromLeft(1); }, {-240, 0}, 1},
        {[](Animated* in) { in->animateInFlyInFromRight(1); }, {240, 0}, 0},
        {[](Animated* in) { in->animateInFlyInFromTop(1); }, {0, 400}, 1},
        {[](Animated* in) { in->animateInFlyInFromBottom(1); }, {0, -400}, 1},
        {[](Animated* in) { in->animateInDropFromTop(1); }, {0, 400}, 1}};
    // Offsets below are in label units, so at scale 2 a shift of 240 covers 480 points of the
    // stage and 400 covers 800.
    label->setScale(2);
    for (const auto& [enter, offset, last] : entrances) {
        // The start is worked out from the resting position, which is right only because the
        // previous entrance has ended. After 1 s the last batch still waits there while the other
        // has arrived.
        const Vec2 waiting = batch(last)->position() + offset;
        enter(label);
        stage.wait(1);
        EXPECT_THAT(batch(last)->position(), IsAt(waiting.x, waiting.y));
        EXPECT_FALSE(batch(1 - last)->hasActions());
        stage.wait(1);
        expectAtRest();
    }
}

TEST_F(BMFontLabel, EffectsPassThroughTheirPoseAndComeToRest) {
    label->animateInSwell(1);
    stage.wait(0.2f);
    // At rest the label spans 215 to 265 across, so red at 212 means the first letter has swollen
    // past the edge. The second shows nothing at its own spot yet.
    expectColors(stage, {{{212, 413}, kRed}, {{250, 413}, kBlack}});
    stage.wait(1.2f);
    expectAtRest();

    label->setString("aя");
    label->animateRainbow(0.2f);
    stage.wait(0.8f);
    // The second letter is white at rest and so shows the tint as it is, yellow at this moment.
    expectColors(stage, {{{225, 400}, kBlack}, {{250, 400}, {255, 255, 0}}});
    stage.wait(1);
    expectColors(stage, {{{225, 400}, kRed}, {{250, 400}, kWhite}});

    label->animateJump(0.5f, 40);
    // The second batch starts after 0.5 s and reaches its top 0.25 s later, at 15 + 40 = 55.
    stage.wait(0.75f);
    EXPECT_THAT(batch(1)->position(), IsAt(35, 55));
    stage.wait(0.25f);
    expectAtRest();

    label->animateStretchElastic(0.5f, 1, 4);
    stage.wait(0.5f);
    EXPECT_THAT(batch(1)->position(), IsAt(90, 15));
    stage.wait(1);
    expectAtRest();

    label->animateInRevealFromLeft(1);
    // The second batch starts out hidden behind the first, which must be drawn on top while the
    // effect lasts; its z order is back at 0 afterwards.
    EXPECT_THAT(batch(1)->position(), IsAt(10, 15));
    stage.step();
    expectColors(stage, {{{230, 400}, kRed}});
    stage.wait(1);
    EXPECT_EQ(batch(0)->zOrder(), 0);
    expectAtRest();

    label->animateInSpin(1, 2);
    EXPECT_THAT(batch(0)->position(), IsAt(25, 15));
    stage.wait(0.5f);
    // Two turns are 720 degrees, and halfway through a sine ease-out that gives 720 * sin(45°),
    // about 509. The batches turn back by the same angle, so the letters stay upright.
    EXPECT_NEAR(label->rotation(), 509, 1);
    EXPECT_FLOAT_EQ(batch(0)->rotation(), -label->rotation());
    stage.wait(0.5f);
    expectAtRest();

    // Characters are numbered from 1 here, while batches count from 0.
    label->setCharScale(1, 0);
    label->setCharScale(2, 0);
    label->animateInTypewriter(0.5f);
    EXPECT_NEAR(stage.waitUntil([&] { return batch(1)->scale() == 1; }), 0.5, 0.001);

    label->flyPastAndRemove();
    stage.wait(0.95f);
    EXPECT_THAT(batch(1)->position(), IsAt(35, 15));
    // The first batch is gone after 0.7 s of stagger and 1.9 s of flight, less the 0.95 s already
    // waited. The second ends 480 points to the right of its place, at 35 + 480.
    EXPECT_NEAR(stage.waitUntil([&] { return !batch(0)->parent(); }), 0.7 + 1.9 - 0.95, 0.001);
    EXPECT_THAT(batch(1)->position(), IsAt(515, 15));
}

TEST_F(BMFontLabel, AVortexCirclesTheCentreAndItsGhostsGo) {
    label->animateInVortex(1, 2);
    for (int frame = 0; frame < 15; ++frame) stage.step();
    std::vector<int> opacities;
    for (const Node* each : stage.all<Animated>()) opacities.push_back(each->opacity());
    // Three ghosts trail the label, with opacities of 100 divided by 1, 2 and 3.
    EXPECT_THAT(opacities, testing::ElementsAre(255, 100, 50, 33));

    float lowest = 15;
    while (batch(0)->hasActions() || batch(1)->hasActions()) {
        // The radii are the distances at rest from the centre (25, 15): 15 for the batch at x 10
        // and 10 for the one at x 35. The lowest point proves that the batch really went round,
        // down to about 15 - 15 = 0.
        ASSERT_NEAR((batch(0)->position() - label->center()).length(), 15, 2);
        ASSERT_NEAR((batch(1)->position() - label->center()).length(), 10, 1.5);
        lowest = std::min(lowest, batch(0)->y());
        stage.step();
    }
    EXPECT_LT(lowest, 1);
    expectAtRest();
    stage.wait(2);
    EXPECT_THAT(stage.all<Animated>(), testing::ElementsAre(label));
}

TEST_F(BMFontLabel, WithOnePageStaggeredEffectsDoNothingAndAJumpStartsAtOnce) {
    show(font.onePage(), "a");
    label->animateSwell(1);
    label->animateInFlyInFromLeft(1);
    label->flyPastAndRemove();
    label->animateInVortex(false, false, 1, 1);
    EXPECT_FALSE(batch(0)->hasActions());

    // The batch is at its top after 0.25 s, so the stagger of 1 s does not hold back a lone batch.
    label->animateJump(1, 40);
    stage.wait(0.25f);
    EXPECT_THAT(batch(0)->position(), IsAt(10, 55));
}

}  // namespace
