/*
 * Checks panels, buttons and number labels by stepping a stage and comparing states, positions and
 * durations. Durations come from waitUntil, which counts whole frames, hence the small tolerances.
 * The buttons are pressed through the stage's input, so menus and locks take part as they do in
 * the game.
 */
#include <climits>

#include "support/Stage.h"
#include "ui/kit/LayerAlertBase.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

struct Panel : LayerAlertBase {
    Sprite* getBGSprite() override { return Sprite::create("MainMenu/MVAlertLayerBG.pvr.ccz"); }
    using LayerAlertBase::bgNode;
    using LayerAlertBase::shade;
};

TEST(ModalPanel, EachStyleLocksWhileItMovesAndLeavesTheStage) {
    Stage stage;
    int pressesBelow = 0;
    stage.add(Menu::create())
        ->place(MenuItemNormalSprite::create(group({50, 50}), [&] { ++pressesBelow; }), {30, 30});

    // Style, seconds of entrance, seconds of exit, and where the panel ends up. The screen is 480
    // by 800 with its middle at 240, 400, so -240 is one screen width to the left and 720 one to
    // the right.
    const std::tuple<int, float, float, Vec2> styles[] = {
        {1, 0.4f, 0.3f, {240, 400}},   {2, 0.45f, 0.45f, {-240, 400}}, {3, 0.45f, 0.45f, {240, 1600}},
        {4, 0.45f, 0.45f, {720, 400}}, {5, 0.45f, 0.45f, {240, -400}}, {6, 0, 0, {240, 400}}};
    for (const auto& [style, entrance, exit, end] : styles) {
        // The reference keeps the panel alive after it has left the stage, so its last position
        // can still be read.
        const RefPtr<Panel> panel = make<Panel>();
        panel->setAnimationType(AlertAnimationType(style));
        panel->showInNode(stage.scene(), 5);
        // Must be ignored during the entrance. Style 6 has no entrance, so there the call would
        // close the panel at once.
        if (entrance > 0) panel->dismiss();
        EXPECT_NEAR(stage.waitUntil([&] { return panel->getMenu()->isEnabled(); }), entrance, 0.001);
        EXPECT_EQ(panel->bgNode->worldPosition(), (Vec2{240, 400}));
        EXPECT_EQ(panel->shade->opacity(), 178);
        // Aims at the button below, which an open panel must shield.
        stage.tapAt({30, 30});

        panel->dismiss();
        EXPECT_NEAR(stage.waitUntil([&] { return !panel->parent(); }), exit, 0.001);
        EXPECT_EQ(panel->bgNode->position(), end);
    }
    EXPECT_EQ(pressesBelow, 0);
    stage.tapAt({30, 30});
    // The same tap now arrives, which shows that it was the panels that held back the earlier
    // ones.
    EXPECT_EQ(pressesBelow, 1);
}

TEST(Buttons, WobbleUntilUsedAndResumeAfterAPressThatSlidesOff) {
    Stage stage;
    auto* button = stage.add(Menu::create())
                       ->place(MenuItemNormalSprite::create(
                                   group({50, 50}), [] {}, 20),
                               {100, 100});
    button->setTargetScale(1.2f);
    stage.wait(1.3f);
    // The wobble takes the scale below its target: 1.08 is 0.9 times 1.2.
    EXPECT_NEAR(button->scaleX(), 1.08f, 1e-3);

    stage.press({100, 100});
    stage.wait(2);
    // Still the pressed scale after two seconds, so the wobble does not run under the finger.
    EXPECT_EQ(button->scale(), kPressedScale);
    stage.drag({300, 300});
    stage.release({300, 300});
    // Sliding off is no use of the button, so it wobbles again; the real tap below ends that for
    // good and leaves it at its target scale.
    EXPECT_TRUE(button->hasActions());
    stage.tap(button);
    EXPECT_FALSE(button->hasActions());
    EXPECT_EQ(button->scale(), 1.2f);
}

TEST(Buttons, SwapImagesAndBounceOnceThrough) {
    Stage stage;
    Node* faces[] = {group({50, 50}), group({50, 50}), group({50, 50})};
    auto* button =
        stage.add(Menu::create())
            ->place(MVMenuItemSprite::createWithNormal(faces[0], faces[1], faces[2], {}, true), {100, 100});
    // The index of the first visible face: 0 normal, 1 pressed, 2 disabled, and 3 if none is
    // visible.
    const auto shown = [&] {
        return std::find_if(faces, faces + 3, [](Node* face) { return face->isVisible(); }) - faces;
    };
    stage.press({100, 100});
    EXPECT_EQ(shown(), 1);
    stage.wait(0.3f);
    stage.release({100, 100});
    stage.tap(button);
    EXPECT_EQ(shown(), 0);
    // The release and the tap follow each other without a frame between, yet what is left to run
    // is a single bounce of 0.35 seconds.
    EXPECT_NEAR(stage.waitUntil([&] { return !button->hasActions(); }), 0.35f, 0.001);
    button->setEnabled(false);
    EXPECT_EQ(shown(), 2);
}

TEST(NumberLabel, LaysOutLinesAndReusesItsSprites) {
    Stage stage;
    loadSheet("MainMenu/CommonResource");
    auto* label = stage.add(
        MVLabelSpriteFrame::create("8", "CommonResource/number/goldNum", "MainMenu/CommonResource.pvr.ccz"));
    const Size eight = label->contentSize();
    label->setCharacterOffset({3, 1});
    label->setString(" 8 8");
    // Four characters have three gaps of 3, which makes the 9. The two eights take two widths, and
    // the two spaces together take the third.
    EXPECT_FLOAT_EQ(label->width(), 3 * eight.width + 9);
    label->setString("88\n8");
    // The longer line sets the width: two digits and one gap. The height is two lines and one gap
    // of 1.
    EXPECT_FLOAT_EQ(label->width(), 2 * eight.width + 3);
    EXPECT_FLOAT_EQ(label->height(), 2 * eight.height + 1);
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size{});
    // The count includes hidden sprites: the three that "88\n8" needed are kept for the next text.
    EXPECT_EQ(stage.all<Sprite>().size(), 3U);
}

// -123456 has six digits, so a comma before each group of three would land right after the minus.
// INT_MIN has no positive counterpart in an int, so its sign cannot simply be flipped.
TEST(NumberLabel, GroupsDigitsButNeverPutsACommaAfterTheMinus) {
    for (const auto& [value, text] : {std::pair{0, "0"},
                                      {999, "999"},
                                      {1234567, "1,234,567"},
                                      {-123456, "-123,456"},
                                      {INT_MIN, "-2,147,483,648"}}) {
        EXPECT_EQ(MVLabelSpriteFrame::countNumberDigits(value), text);
    }
}

}  // namespace
