// What the real OpenGL ES renderer puts on the screen.

#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTarget.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

/// 100 units square: white above, half-clear white below.
Sprite* twoToneSprite() {
    Image image = Image::blank(160, 160);
    for (int y = 0; y < 160; ++y)
        std::fill_n(&image.at(0, y), 160, y < 80 ? Pixel{255, 255, 255, 255} : Pixel{128, 128, 128, 128});
    return Sprite::createWithTexture(makeOwned<Texture>(image));
}

// Over blue, the half-clear red gives 128 of red and leaves 127 of blue, while additive green
// keeps the blue whole. The child at order -1 is drawn behind its parent, so it shows just above
// the parent's edge at 200.
TEST(Pixels, OrderBlendingAndTint) {
    Stage stage;
    Node* ground = stage.add(block(kBlue, {{0, 0}, {400, 200}}));
    ground->addChild(block(kGreen, {{0, 150}, {50, 100}}), -1);
    ground->place(twoToneSprite(), {100, 100})->setColor(kRed);
    Sprite* glow = ground->place(twoToneSprite(), {250, 100});
    glow->setColor(kGreen);
    glow->setBlendFunc(kBlendAdditive);

    // The parent has no size and is there for its opacity: the child ignores it until cascading is
    // switched on, and then its red drops to 128.
    Node* faded = stage.add(block(kBlack, {{0, 300}, {0, 0}}, 128));
    faded->addChild(block(kRed, {{0, 0}, {50, 50}}));
    expectColors(stage, {{{25, 175}, kBlue},
                         {{25, 225}, kGreen},
                         {{100, 125}, kRed},
                         {{100, 75}, {128, 0, 127}},
                         {{250, 125}, {0, 255, 255}},
                         {{25, 325}, kRed}});
    faded->setCascadeOpacity(true);
    expectColors(stage, {{{25, 325}, {128, 0, 0}}});
}

// The outer shape spans 100 to 300 both ways and the inner one x from 200 to 480 and y up to 200,
// so red is left where both hold. The shapes have opacity 0 and still clip.
TEST(Pixels, NestedClippingShowsTheCommonPart) {
    Stage stage;
    Node* outer = stage.add(ClippingNode::create(block(kWhite, {{100, 100}, {200, 200}}, 0)));
    Node* inner = outer->place(ClippingNode::create(block(kWhite, {{200, 0}, {280, 200}})), {});
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(ColorLayer::create(kGreen), -1);
    // Drawn after the inner clip, this must be cut by the outer shape alone: it shows at 290, 210,
    // above the inner shape, but not at 310. The block after it checks that no clip remains.
    outer->addChild(block(kBlue, {{280, 180}, {100, 40}}));
    stage.add(block(kBlue, {{0, 0}, {20, 20}}));
    expectColors(stage, {{{150, 150}, kGreen},
                         {{250, 150}, kRed},
                         {{350, 150}, kBlack},
                         {{290, 190}, kBlue},
                         {{290, 210}, kBlue},
                         {{310, 210}, kBlack},
                         {{10, 10}, kBlue}});
}

TEST(Pixels, ScissorAndLinesInALetterBoxedWindow) {
    struct Window : Node {
        void drawWithChildren(Renderer& renderer, const DrawState& state) override {
            renderer.pushScissor({{100, 100}, {100, 100}});
            Node::drawWithChildren(renderer, state);
            renderer.popScissor();
            // The line is 10 wide, so it reaches 5 to either side. The point 350, 362 lies about
            // 8.5 from it and stays black.
            renderer.drawLine(state, {300, 300}, {400, 400}, 10);
        }
    };
    Stage stage({.frame = {768, 1024}});
    stage.add(makePooled<Window>())->addChild(ColorLayer::create(kRed));
    // Starts 50 units left of the game's area; the part in the side band must not be seen.
    stage.add(block(kGreen, {{-50, 500}, {100, 50}}));
    expectColors(stage, {{{102, 102}, kRed},
                         {{198, 198}, kRed},
                         {{98, 150}, kBlack},
                         {{150, 202}, kBlack},
                         {{350, 350}, kWhite},
                         {{350, 362}, kBlack},
                         {{5, 525}, kGreen},
                         {{-5, 525}, kBlack}});
}

TEST(Pixels, RenderTargetAndProgressBar) {
    Stage stage;
    Sprite* source = twoToneSprite();
    source->setPosition({50, 50});
    auto* target = RenderTarget::create({200, 100});
    target->draw(*source);
    stage.add(ColorLayer::create(kBlue));
    // The rendered texture is stored upside down, so it is flipped for the white half to be on top
    // again. Its empty right half must stay clear and show the blue.
    stage.scene()->place(Sprite::createWithTexture(target->texture()), {100, 50})->setFlippedY(true);

    auto* bar = stage.scene()->place(make<ProgressBar>(), {50, 250});
    bar->setFrame(source->frame());
    // The bar is 100 wide and starts at x 0, so 40 percent ends at 40: 38 is filled and 42 is not.
    bar->setPercentage(40);
    expectColors(stage, {{{50, 75}, kWhite},
                         {{50, 25}, {128, 128, 255}},
                         {{150, 50}, kBlue},
                         {{38, 275}, kWhite},
                         {{42, 275}, kBlue}});
}

// Mixes scripts in one string to make the label find glyphs for all of them, and expects three
// lines of 39 units.
TEST(Pixels, TextWrapsInsideItsBoxInEveryScript) {
    Stage stage;
    Label* label = stage.scene()->place(
        Label::create("Кошки mèo 开始 and more cats", "Arial", 30, {.box = {200, 0}}), {240, 400});
    label->setColor(kGreen);
    EXPECT_NEAR(label->height(), 3 * 39, 1);

    const Image image = stage.capture();
    int inked = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Skips the background and the faint edges of letters, leaving pixels that are mostly
            // ink. These must carry the pure green tint and lie within the label.
            if (image.at(x, y).g < 128) continue;
            ++inked;
            ASSERT_EQ(image.at(x, y).r, 0);
            // Image lines count down from the top and stage heights up from the bottom, hence 800
            // - y.
            ASSERT_TRUE(label->containsWorldPoint({static_cast<float>(x), static_cast<float>(800 - y)}));
        }
    }
    EXPECT_THAT(inked, testing::AllOf(testing::Gt(2000), testing::Lt(7000)));
    EXPECT_THAT(stage.missingDuring([&] { label->setString("\u2603"); }),
                testing::Contains("glyph \"\u2603\""));
}

// The two sprites have different parents but one texture, so they merge into a single run. draw()
// returns whether it drew: a second without changes gives false, while one step of opacity or a
// call to invalidate() is enough for a new frame.
TEST(Pixels, NeighboursShareADrawCallAndAStillFrameIsNotDrawnAgain) {
    Stage stage;
    Director& director = Director::shared();
    Sprite* first = stage.add(twoToneSprite());
    stage.add(Node::create())->addChild(Sprite::createWithFrame(first->frame()));
    EXPECT_EQ(director.compose().runs.size(), 1U);

    EXPECT_TRUE(director.draw());
    stage.wait(1);
    EXPECT_FALSE(director.draw());
    first->setOpacity(254);
    EXPECT_TRUE(director.draw());
    director.invalidate();
    EXPECT_TRUE(director.draw());
}

}  // namespace
