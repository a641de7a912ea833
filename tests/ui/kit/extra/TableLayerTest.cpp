/*
 * Checks a table that keeps cells just for the rows in view and hands used cells out again. The
 * fixture is both data source and delegate: it supplies row counts, heights and cells, and notes
 * the rows that were selected. Cells carry their row as a tag, so the tests can read from the
 * stage which rows are present after a scroll, a reload or a change of offset. Row 0 is at the
 * top, while offsets count from the bottom of the content.
 */
#include "support/Pixels.h"
#include "support/Swipe.h"
#include "ui/kit/extra/MVTableLayer.h"

using namespace engine;
using namespace morvek;
using testing::ElementsAre;

namespace {

/// A table 200 square in the bottom-left corner. Each cell is tagged with its row and lights up red.
struct TableLayer : testing::Test, MVTableLayerDataSource, MVTableLayerDelegate {
    int tableLayerNumberOfRows(MVTableLayer*) override { return rows; }
    // A height of -1 leaves the row at the table's own row height.
    float tableLayerHeightForRow(MVTableLayer*, int row) override { return heights ? heights->at(row) : -1; }
    void tableLayerDidSelectRow(MVTableLayer*, int row) override { selected.push_back(row); }

    MVTableLayerCell* tableLayerCellForRow(MVTableLayer* asking, int row) override {
        if (row == emptyRow) return nullptr;
        // Cells wait for reuse under their identifier, so asking for one that was never used must
        // yield nothing, even while others are free.
        EXPECT_FALSE(asking->dequeueReusableCellWithIdentifier("other"));
        MVTableLayerCell* cell = asking->dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            ++cellsMade;
            cell = MVTableLayerCell::create("row");
            cell->setSelectedBGNode(ColorLayer::create(kRed));
        }
        // The tag is set on reused cells too, as they still carry the row they showed before.
        cell->setTag(row);
        return cell;
    }

    void show(int count) {
        rows = count;
        table = stage.add(MVTableLayer::create({200, 200}, this));
        table->setTableDelegate(this);
    }

    std::vector<int> rowsOnStage() const {
        std::vector<int> found;
        for (const Node* cell : stage.all<MVTableLayerCell>()) found.push_back(cell->tag());
        // Nodes come in the order of the scene, which reuse mixes up, so the rows are sorted
        // before comparing.
        std::ranges::sort(found);
        return found;
    }

    Stage stage;
    MVTableLayer* table = nullptr;
    int rows = 0;
    int emptyRow = -1;
    std::optional<std::vector<float>> heights;
    int cellsMade = 0;
    std::vector<int> selected;
};

TEST_F(TableLayer, StartsAtTheTopAndFollowsItsDataOnReload) {
    show(10);
    // Ten rows of 44 make 440, and the top is in view at 200 - 440 = -240. The window holds four
    // rows and part of a fifth.
    EXPECT_THAT(table->getContentOffset(), IsAt(0, -240));
    EXPECT_THAT(rowsOnStage(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(table->cellForRow(0)->boundingBox(), (Rect{{0, 396}, {200, 44}}));

    emptyRow = 1;
    // Setting the height reloads the table by itself. Seven rows of 30 now touch the window, and
    // the one without a cell is left out.
    table->setRowHeight(30);
    EXPECT_THAT(rowsOnStage(), ElementsAre(0, 2, 3, 4, 5, 6));

    rows = 1;
    table->reloadData();
    // The content is kept one point taller than the window even for a single row of 30, which
    // still hangs from the top at 200 - 30 = 170.
    EXPECT_EQ(table->height(), 201);
    EXPECT_THAT(table->cellForRow(0)->worldPosition(), IsAt(0, 170));

    table->setTableDataSource(nullptr);
    table->reloadData();
    EXPECT_THAT(rowsOnStage(), ElementsAre());
}

TEST_F(TableLayer, RowsMayHaveHeightsOfTheirOwn) {
    heights.emplace();
    show(0);
    heights = {{150, 20, 100, 300, 10}};
    rows = 5;
    table->reloadData();
    EXPECT_THAT(rowsOnStage(), ElementsAre(0, 1, 2));

    // Eight moves of 20 bring 160 to 360 of the content into view. Row 0 ends at 150 and is gone;
    // row 2 ends at 270, so its lower edge is at 200 - (270 - 160) = 90.
    pull(stage, {100, 10}, {0, 20}, 8);
    EXPECT_THAT(rowsOnStage(), ElementsAre(1, 2, 3));
    EXPECT_THAT(table->cellForRow(2)->worldPosition(), IsAt(0, 90));
    EXPECT_EQ(table->cellForRow(3)->height(), 300);
}

TEST_F(TableLayer, AHundredThousandRowsNeedOnlyTheCellsInView) {
    show(100'000);
    const MVTableLayerCell* first = table->cellForRow(0);
    Vec2 finger = pull(stage, {100, 10}, {0, 44}, 2);
    // The cell that left with row 0 comes back as row 6, as the same object.
    EXPECT_EQ(table->cellForRow(6), first);
    for (int i = 0; i < 1000; ++i) stage.drag(finger += {0, 44});
    EXPECT_THAT(rowsOnStage(), ElementsAre(1002, 1003, 1004, 1005, 1006));
    // Five cells fill the window at the start and a sixth is made during the first move; the
    // thousand moves after that reuse these six.
    EXPECT_EQ(cellsMade, 6);
    stage.release(finger);

    for (int frame = 0; frame < 300; ++frame, stage.step())
        ASSERT_THAT(rowsOnStage().size(), testing::AnyOf(5, 6));
    table->setContentOffset({0, 0}, false);
    EXPECT_THAT(rowsOnStage(), ElementsAre(99995, 99996, 99997, 99998, 99999));
    table->setContentOffset({0, -440}, true);
    stage.wait(2);
    // The window starts ten rows above the bottom, so row 99989 is the lowest one inside it. Row
    // 99990 merely touches its lower edge and is still there.
    EXPECT_THAT(rowsOnStage(), ElementsAre(99985, 99986, 99987, 99988, 99989, 99990));
}

TEST_F(TableLayer, ATapLightsAndReportsItsRowButADragDoesNot) {
    show(10);
    stage.press({100, 10});
    stage.wait(0.5f);
    // Row 4 reaches from 24 down past the window's edge, so the highlight is seen at y 22 but not
    // at 26, nor to the right of x 200.
    expectColors(stage, {{{198, 22}, kRed}, {{198, 26}, kBlack}, {{202, 22}, kBlack}});
    stage.release({100, 10});
    stage.wait(0.25f);
    // Half the red is left after 0.25 s, halfway through the fade.
    expectColors(stage, {{{100, 10}, {128, 0, 0}}});
    EXPECT_THAT(selected, ElementsAre(4));

    table->cellForRow(0)->setSelected(true, false);
    stage.tapAt({100, 190});
    EXPECT_TRUE(table->cellForRow(0)->getIsSelected());

    stage.press({100, 130});
    EXPECT_TRUE(table->cellForRow(1)->getIsSelected());
    // A single point of movement is enough to drop the highlight and the selection.
    stage.drag({101, 130});
    EXPECT_FALSE(table->cellForRow(1)->getIsSelected());
    stage.release({101, 130});

    stage.press({100, 90});
    // A touch that the system cancels still selects its row, which is why row 2 is in the list.
    Director::shared().input().cancelTouches();
    EXPECT_THAT(selected, ElementsAre(4, 0, 2));
}

TEST_F(TableLayer, NoHighlightIsLeftBehind) {
    show(10);
    // Row 0 now spans 176 to 220, so its upper 20 points lie above the window, where the tap at
    // 210 lands.
    table->setContentOffset({0, -220}, false);
    stage.tapAt({100, 210});
    EXPECT_FALSE(table->cellForRow(0)->getIsSelected()) << "that part of the cell is clipped away";

    // The reference keeps the cell alive after it leaves the table, so its state can still be
    // examined.
    const RefPtr<MVTableLayerCell> pressed = table->cellForRow(0);
    stage.press({100, 190});
    stage.wait(0.5f);
    // The drag of 50 lifts row 0 to 226, out of the window. The cell goes back for reuse while
    // lit, so its highlight has to vanish at once or another row would show it.
    stage.drag({100, 240});
    EXPECT_FALSE(pressed->parent());
    EXPECT_EQ(pressed->getSelectedBGNode()->opacity(), 0);
    EXPECT_THAT(selected, ElementsAre());
}

}  // namespace
