/*
 * Plays skeleton effects on a test stage and checks their sharing, their release, their timing and
 * the pixels they draw. The first tests create effects through one shared helper and watch
 * textures and reference counts as holders come and go. Later ones advance the stage by set times
 * and capture the screen, so they depend on a stage that is otherwise black. Armature types must
 * be loaded before one is created, while spin animations are created directly. The gallery at the
 * end draws strips of moments from the clips and can write them out as pictures.
 */
#include "effects/GameAnimationHelper.h"
#include "effects/GoldBarSprite.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "foundation/textures/MVResourcesManager.h"
#include "support/Stage.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

GameAnimationHelper& helper() { return *GameAnimationHelper::sharedInstance(); }

// Compares the data behind two skeletons of one type. The gold's is the same object and its
// texture survives the sweep of unused ones, while the flower gets new data each time and its
// texture goes.
TEST(Effects, OftenShownOnesShareTheirDataAndTheOthersAreSwept) {
    Stage stage;
    const auto sharesData = [](GameAnimationType type) {
        return helper().createSpinAnimation(type)->data() == helper().createSpinAnimation(type)->data();
    };
    EXPECT_TRUE(sharesData(AnimationGoldRotation));
    EXPECT_FALSE(sharesData(AnimationWinFlower));

    // A frame passes before the sweep, since the skeletons made above were never put on the stage
    // and could otherwise still count as users of their textures.
    stage.step();
    MVResourcesManager::sharedDataSource()->removeUnUsedSpineTexture();
    EXPECT_TRUE(TextureCache::find("GameEffect/GoldRotation/GoldRotation.png"));
    EXPECT_FALSE(TextureCache::find("GameEffect/WinFlower/WinFlower.png"));
}

// Loads are counted: after two loads and one unload the armature can still be created, and the
// second unload empties the texture cache.
TEST(Effects, AnArmatureStaysUntilItsLastHolderLetsGo) {
    Stage stage;
    helper().loadArmatureFileInfo(ArmaturePropSelected);
    helper().loadArmatureFileInfo(ArmaturePropSelected);
    helper().unloadArmatureFileInfo(ArmaturePropSelected);
    EXPECT_TRUE(helper().createArmature(ArmaturePropSelected));

    stage.step();
    helper().unloadArmatureFileInfo(ArmaturePropSelected);
    EXPECT_TRUE(TextureCache::all().empty());

    // One unload too many is not held against the next screen.
    helper().unloadArmatureFileInfo(ArmaturePropSelected);
    helper().loadArmatureFileInfo(ArmaturePropSelected);
    // A count of 1 after this load shows that the surplus unload stopped at 0. Had it gone to -1,
    // the load would have brought it back to 0.
    EXPECT_EQ(helper().getArmatureData(ArmaturePropSelected)->getReferenceNumber(), 1);
}

TEST(Effects, UnknownTypesGiveNothing) {
    Stage stage;
    const GameAnimationArmatureType unknown{9};
    helper().loadArmatureFileInfo(unknown);
    // The result is dereferenced without a check, so even an unknown type must yield an object,
    // and the load before it must not have been counted.
    EXPECT_EQ(helper().getArmatureData(unknown)->getReferenceNumber(), 0);
    EXPECT_FALSE(helper().createArmature(unknown));
    EXPECT_FALSE(helper().createSpinAnimation(GameAnimationType{9}));
}

// Compares the duration that the call returns with what is seen on the stage. The chime comes at
// about 0.72 s and the flight takes the remaining 0.45 s, which together make the promised 1.17 s.
TEST(GoldShower, ChimesAsItSetsOffAndArrivesWhenItSaid) {
    Stage stage;
    const Vec2 from{240, 300};
    const Vec2 counter{400, 760};
    // With no parent to show the gold on, nothing is started and the time to wait is 0.
    EXPECT_EQ(GoldBarSprite::showGoldFlyAction(0.1f, nullptr, from, counter, 1), 0);
    const float duration = GoldBarSprite::showGoldFlyAction(0.1f, stage.scene(), from, counter, 1);
    EXPECT_FLOAT_EQ(duration, 1.17f);
    // Holding a reference keeps the skeleton alive after it leaves its parent, so its parent and
    // its final position can still be read below.
    const RefPtr<Skeleton> gold = stage.find<Skeleton>();
    EXPECT_NEAR(gold->x(), from.x, 32);

    // waitUntil returns the seconds that it waited, so the two waits add up to the time since the
    // call. Each check allows two frames of error.
    const float setOff = stage.waitUntil([&] { return stage.audio.count("coins") == 1; });
    EXPECT_NEAR(setOff, 0.72f, 2 * Stage::kFrame);
    EXPECT_NEAR(setOff + stage.waitUntil([&] { return !gold->parent(); }), duration, 2 * Stage::kFrame);
    EXPECT_NEAR(gold->y(), counter.y, 0.01f);
}

bool isLit(Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; }

// Nothing else is drawn on the black stage, so this counts the pixels of the effect alone.
long litPixels(const Image& screen) { return std::ranges::count_if(screen.pixels, isLit); }

/// Screens leave these on the stage after they have played, so they must end on an empty picture.
TEST(Effects, BurstsShowAndThenLeaveNothingBehind) {
    Stage stage;
    // Looks twice: 0.2 s into the clip more than 100 pixels must be lit, and after `seconds` in
    // total none may be. The effect is then removed so that the next one starts on an empty stage.
    const auto expectBurst = [&](Skeleton* effect, const std::string& clip, float seconds) {
        SCOPED_TRACE(effect->data()->name);
        stage.scene()->place(effect, windowSize().center())->play(clip, false);
        stage.wait(0.2f);
        EXPECT_GT(litPixels(stage.capture()), 100);
        stage.wait(seconds - 0.2f);
        EXPECT_EQ(litPixels(stage.capture()), 0);
        effect->removeFromParent();
    };
    expectBurst(helper().createSpinAnimation(AnimationNewBestCup), "active", 1.9f);
    expectBurst(helper().createSpinAnimation(AnimationWinFlower), "active", 2.5f);
    for (const auto& [type, seconds] :
         {std::pair{ArmatureBombs, 2.f}, {ArmatureRockets, 3.f}, {ArmaturePropIncrease, 0.5f}}) {
        // An armature has to be loaded before it can be created, and its clip bears the armature's
        // own name.
        helper().loadArmatureFileInfo(type);
        expectBurst(helper().createArmature(type), GameArmatureData::getArmatureName(type), seconds);
    }
}

TEST(Effects, TheRocketsNoseReachesEachCatAsItBursts) {
    Stage stage({.frame = {768, 1280}});
    helper().loadArmatureFileInfo(ArmatureRockets);
    Skeleton* rocket = stage.scene()->place(helper().createArmature(ArmatureRockets), {240, -20});
    for (const float row : {0.f, 4.f, 9.f}) {
        rocket->play("Rockets");
        stage.wait(0.1f + 0.07f * row, 0.01f);
        const Image screen = stage.capture();
        // Pixels are stored from the top line down, so the first lit one belongs to the highest
        // point of the rocket. Dividing its index by the width gives its line.
        const auto nose = std::ranges::find_if(screen.pixels, isLit) - screen.pixels.begin();
        const auto noseLine = static_cast<int>(nose / screen.width);
        EXPECT_NEAR(screen.height - noseLine, 139 + 76.4 * (row + 0.5), 20) << "row " << row;
    }
}

/// Twelve moments of every clip of `data`, each in a cell that shows `span` art pixels.
void drawStrips(Stage& stage, SkeletonData* data, float span, Vec2 origin = anchors::kCenter) {
    constexpr int kColumns = 3;
    constexpr int kRows = 4;
    const Size cell{windowSize().width / kColumns, windowSize().height / kRows};
    for (const auto& [name, clip] : data->clips) {
        Node* page = stage.add(ColorLayer::create({58, 35, 128}, kOpaque));
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int column = i % kColumns;
            const int row = i / kColumns;
            // Stage heights grow upwards, so the row is turned round to put the first moment at
            // the top left.
            const Vec2 corner{cell.width * static_cast<float>(column),
                              cell.height * static_cast<float>(kRows - 1 - row)};
            Skeleton* still = page->place(Skeleton::create(data), corner + cell.at(origin));
            // Scales the effect so that `span` art pixels fill the height of a cell.
            still->setScale(cell.height / art(span));
            still->play(name);
            stage.step(0);
            // Moves to the middle of one twelfth of the clip: about 4% in for the first cell and
            // 96% for the last, which avoids the often empty ends.
            stage.step(clip.duration * (static_cast<float>(i) + 0.5f) / (kColumns * kRows));
            // The stage is stepped again for the cells that follow, and without the pause this one
            // would run on with them.
            still->setPaused(true);
        }
        // Pictures are written just when the variable is set; otherwise the clips are still played
        // through.
        if (std::getenv("ZUNDRA_SCREENSHOTS")) stage.screenshot("effect-" + data->name + '-' + name);
        page->removeFromParent();
    }
}

TEST(Gallery, Effects) {
    Stage stage({.frame = {768, 1280}});
    for (const auto& [type, span] : {std::pair{AnimationGoldRotation, 300.f},
                                     {AnimationNewBestCup, 1000.f},
                                     {AnimationWinFlower, 1500.f},
                                     {AnimationBonusLight, 1400.f}}) {
        // The effect is never put on the stage, so this reference keeps it, and the data taken
        // from it, while drawStrips steps frames.
        const RefPtr<Skeleton> effect = helper().createSpinAnimation(type);
        ASSERT_TRUE(effect);
        drawStrips(stage, effect->data(), span);
    }
    for (const auto& [name, span] : {std::pair<std::string, float>{"MysteryBox", 700},
                                     {"Bombs", 600},
                                     {"Rockets", 1100},
                                     {"PropSelected", 200},
                                     {"PropIncrease", 200},
                                     {"RotateStar", 420},
                                     {"OpenGiftBox", 440}}) {
        const std::string file = format("Game/Particle/%s/%s.ExportJson", name.c_str(), name.c_str());
        ArmatureLibrary::addFile(file);
        ASSERT_TRUE(ArmatureLibrary::dataOfFile(file));
        // Rockets are placed by the bottom of the cell, as they fly upwards from their origin; the
        // others spread around the centre.
        drawStrips(stage, ArmatureLibrary::dataOfFile(file), span,
                   name == "Rockets" ? anchors::kBottom : anchors::kCenter);
    }
}

}  // namespace
