/*
 * Builds labels from small fonts of plain coloured blocks, so that glyph positions can be checked
 * by the colour of single pixels. One test lays out, changes and redraws a label whose glyphs lie
 * on two pages; the other feeds in broken descriptions and collects the reports of what is
 * missing.
 */
#include "engine/scene/BitmapLabel.h"

#include "support/BlockFont.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

BitmapLabel* label(const std::string& font, const std::string& text,
                   HorizontalAlignment alignment = HorizontalAlignment::Left, float maxLineWidth = 0) {
    return makeWith<BitmapLabel>(&BitmapLabel::initWithFont, font, text, alignment, maxLineWidth);
}

TEST(BitmapLabel, SetsKernsWrapsAndAlignsGlyphsFromBothPages) {
    Stage stage;
    const BlockFont font;
    BitmapLabel* text = label(font.twoPages(), "abc я", HorizontalAlignment::Right, 80);
    stage.scene()->place(text, {100, 100}, 0, anchors::kBottomLeft);
    // From the corner at 100, 100 the text covers x up to 170 and y up to 160. The last letter
    // wraps to the lower line and, aligned right, leaves black on its left at 110, 115.
    EXPECT_EQ(text->contentSize(), (Size{70, 60}));
    expectColors(stage, {{{110, 145}, kRed},
                         {{110, 157}, kBlack},
                         {{122, 145}, kGreen},
                         {{142, 145}, kBlack},
                         {{155, 145}, kBlue},
                         {{155, 115}, kWhite},
                         {{110, 115}, kBlack}});
    EXPECT_EQ(Director::shared().compose().runs.size(), 2U);

    // Tampers with the batches from outside: the new string must still put both back in place.
    text->batches()[0]->removeFromParent();
    text->batches()[1]->setPosition({300, 300});
    text->setString("ca");
    text->setOpacity(128);
    expectColors(stage, {{{110, 115}, {0, 0, 128}}, {{135, 115}, {128, 0, 0}}, {{110, 145}, kBlack}});
}

TEST(BitmapLabel, RefusesDamagedFontsAndReportsWhatIsMissing) {
    Stage stage;
    const BlockFont font;
    // In turn: an empty file, no page, no line height, a page number that leaves a gap, and a
    // glyph on a page that was not declared.
    for (const char* damaged :
         {"", "common lineHeight=9", "page id=0 file=one.png", "common lineHeight=9\npage id=3 file=one.png",
          "common lineHeight=9\npage id=0 file=one.png\nchar id=97 width=1 height=1 page=1"})
        EXPECT_FALSE(label(font.write("damaged.fnt", damaged), "a")) << damaged;

    const std::string withoutItsPage =
        font.write("lost.fnt", "common lineHeight=9\npage id=0 file=\"lost.png");
    const auto missing = stage.missingDuring([&] {
        EXPECT_FALSE(label("none.fnt", "a"));
        EXPECT_FALSE(label(withoutItsPage, "a"));
        // A glyph that is missing is reported, but the label is still made from the rest.
        EXPECT_EQ(label(font.onePage(), "aca")->width(), 50);
    });
    EXPECT_THAT(missing,
                testing::ElementsAre("font \"none.fnt\"", testing::HasSubstr("lost.png"), "glyph \"c\""));
}

}  // namespace
