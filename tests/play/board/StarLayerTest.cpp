/*
 * Drives a board through the Table fixture, which passes on taps and writes down what the board
 * reports. Most tests wait for a report, compare the time it took, and then hold the reports, the
 * record and the picture against each other. The record changes ahead of the picture, so the two
 * are compared only after the motions have ended. The later tests do the same for rockets, bombs,
 * shuffles and recolourings.
 */
#include <filesystem>

#include "Table.h"
#include "audio/GameSound.h"
#include "play/board/ExplodeParticle.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr float kFrame = Stage::kFrame;

TEST(Board, SettlesARecordThatWasSavedInMidFallAndDealsItIn) {
    // Column 0 holds 2 and 1 with a gap between them, column 3 holds 1, 5 and 4, and column 5 a
    // single 3. Once they have fallen and closed up, the floor reads 213.
    Table table({"1..4", "....", "2..5.3", "...1"});
    EXPECT_THAT(pictureOf(table.data()), ElementsAre(".4", "15", "213"));
    table.expectPictureMatchesRecord();
    const float fallThroughTheWindow = 0.754f;
    EXPECT_NEAR(table.dealTime, 0.2f + fallThroughTheWindow, 0.001f);
}

TEST(Board, CatsTappedBeforeTheyLandStillEndOnTheirCells) {
    Table table({"1122"});
    // The fixture's own board has already landed, so a fresh one takes its place in the same
    // member and tapCat addresses that one.
    table.board->removeFromParent();
    table.board = table.add(StarLayer::create(&table.data()));
    // Stops one frame before the deal ends, while the last cats are still in the air. Selecting
    // and letting go must not fix them at the height where they were caught.
    table.wait(table.board->showStars() - kFrame);
    table.tapCat(0, 0);
    table.board->unselectAllSelectedStars();
    table.wait(0.5f);
    table.expectPictureMatchesRecord();
}

TEST(Board, ATapSelectsAGroupButNeverALoneCat) {
    Table table({"3.2", "1122"});
    const auto framed = [&] { return table.sprites("Game/SelectedFrame.png").size(); };

    // A touch slightly outside the lower left corner still counts for cell 0, 0 and selects its
    // pair.
    table.board->touchAtPosition({-20, -20});
    EXPECT_EQ(framed(), 2u);
    table.tapCat(2, 1);
    EXPECT_EQ(framed(), 3u);
    EXPECT_THAT(table.sprites("Game/CatOn2.png"), SizeIs(3));
    EXPECT_FALSE(table.shows("Game/CatOn1.png"));

    // A lone cat, an empty cell and a column past the edge bring no report. The tap after the lock
    // is dropped too, so the news holds two selections and no more.
    for (const auto& [column, row] : {std::pair{0, 1}, {1, 1}, {10, 0}}) table.tapCat(column, row);
    table.board->starLayerLock();
    table.tapCat(0, 0);
    EXPECT_EQ(framed(), 0u);
    EXPECT_THAT(table.news(), ElementsAre("selected 2", "selected 3", "lock"));
    EXPECT_THAT(table.audio.effects, ElementsAre("EffectSelectStar", "EffectSelectStar"));
}

TEST(Board, AGroupBurstsOutwardsThenCatsFallAndColumnsClose) {
    Table table({"..1", "2.1", "11133"});
    table.tapCat(2, 0);
    // The second tap may hit any cat of the group. The burst still spreads from the cat that was
    // tapped first: 2_0 goes, then its neighbours 1_0 and 2_1, then 0_0 and 2_2.
    table.tapCat(0, 0);
    EXPECT_THAT(table.news(), ElementsAre("selected 5", "lock", "score 5"));
    EXPECT_EQ(table.data().remainStarNumber(), 3);

    EXPECT_NEAR(table.waitFor("gone 5, last 2_2"), 0.5f, kFrame);
    // Each cat is announced with its share, 5 times the size of the group, so the five shares of
    // 25 add up to 125.
    EXPECT_THAT(table.news(), ElementsAre("2_0 for 25", "1_0 for 25", "2_1 for 25", "0_0 for 25",
                                          "2_2 for 25", "gone 5, last 2_2"));
    std::vector<std::string> sounds{"EffectSelectStar"};
    for (int combo = 1; combo <= 5; ++combo) {
        sounds.push_back(std::filesystem::path(GameSound::fileWithSoundEliminateEffect(combo)).stem());
    }
    EXPECT_EQ(table.audio.effects, sounds);
    EXPECT_THAT(table.all<ExplodeParticle>(), SizeIs(5));

    const float liftAndFall = 0.1f + 0.211f;
    // Columns 1 and 2 are left empty and close at 0.2 seconds apiece.
    const float closingTwoColumns = 0.4f;
    EXPECT_NEAR(table.waitFor("unlock"), liftAndFall + closingTwoColumns, 2 * kFrame);
    EXPECT_THAT(pictureOf(table.data()), ElementsAre("233"));
    table.expectPictureMatchesRecord();

    // Bursts outlive the unlocking of the board, so they get time to end before they are counted
    // again.
    table.wait(3);
    EXPECT_THAT(table.all<ExplodeParticle>(), IsEmpty());
}

TEST(Board, InOneTapModeTheFirstTapRemovesAndAnEmptyBoardEarnsTheFullBonus) {
    Table table({"11"});
    appSetting().setIsOneClicked(true);
    table.tapCat(0, 0);
    table.waitFor("over");
    EXPECT_NEAR(table.waitFor("bonus 2000"), 0.7f, 2 * kFrame);
    EXPECT_THAT(table.news(), ElementsAre("selected 2", "lock", "score 2", "0_0 for 10", "1_0 for 10",
                                          "gone 2, last 1_0", "over", "bonus 2000"));
    // A finished board stays locked; no unlock follows the bonus.
    EXPECT_TRUE(table.board->getIsLock());
}

TEST(Board, LeftoversAreSweptFromTheTopRightEvenThoughTheRecordHasMovedOn) {
    // A chequered board has no two equal neighbours, so all twelve cats are leftovers.
    Table table({"212121", "121212"});
    table.board->gameOver();
    // Replaces the record with the next deal of 100 cats while the old ones are still on show, so
    // the sweep has to work from its sprites and not from the record.
    table.data().goToNextStage(table.user().getDdaTier());

    EXPECT_NEAR(table.waitFor("1920"), 0.9f, 2 * kFrame);
    std::vector<std::string> left;
    for (const StarSprite* tile : table.all<StarSprite>()) left.push_back(tile->getStarData()->getKey());
    EXPECT_THAT(left, testing::UnorderedElementsAre("0_0", "1_0", "2_0", "3_0", "4_0", "5_0", "0_1", "1_1",
                                                    "2_1", "3_1"));

    EXPECT_NEAR(table.waitFor("bonus 0"), 1.8f, kFrame);
    // After n cats the bonus stands at 2000 - 20 * n * n: 1980, 1920, down to 380 after nine. From
    // the tenth on it is held at 0, though the sweep goes on to the twelfth.
    EXPECT_THAT(table.news(), ElementsAre("over", "1980", "1920", "1820", "1680", "1500", "1280", "1020",
                                          "720", "380", "0", "0", "0", "bonus 0"));
    EXPECT_THAT(table.all<StarSprite>(), IsEmpty());
    EXPECT_EQ(table.data().remainStarNumber(), 100);
}

TEST(Board, LeavingClearsThePictureAndKeepsTheRecord) {
    Table table({});
    table.board->eliminateAllStarSprites();
    table.wait(0.3f);
    EXPECT_THAT(table.all<StarSprite>(), IsEmpty());
    // A hundred cats leave, yet the number of bursts is held to 13.
    EXPECT_THAT(table.all<ExplodeParticle>(), SizeIs(13));
    EXPECT_EQ(table.data().remainStarNumber(), 100);
}

struct BlastCase {
    const char* name;
    /// Without a row it is a rocket.
    int column;
    std::optional<int> row;
    int cats;
    // Key of the last cat to go, as column_row, or "none" if the blast hits nothing.
    const char* last;
    float seconds;
    BoardPicture after;
    // A blast that leaves no move ends in "over" and the board is not unlocked.
    const char* ending = "unlock";
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// BlastCase; failures then show the case's name.
void PrintTo(const BlastCase& blast, std::ostream* out) { *out << blast.name; }

class Blast : public testing::TestWithParam<BlastCase> {};

TEST_P(Blast, TakesItsCatsAndLeavesASettledBoard) {
    const BlastCase& blast = GetParam();
    Table table({"512", "2345", "45123", "12344"});
    // Leaves a pair selected, so each blast also has to cope with a standing selection. Its report
    // is thrown away on the next line to keep the expected news short.
    table.tapCat(4, 0);
    table.news();
    if (blast.row) {
        table.board->bombsEliminateAction(blast.column, *blast.row);
    } else {
        table.board->rocketsEliminateAction(blast.column);
    }

    const std::string gone = engine::format("gone %d, last %s", blast.cats, blast.last);
    EXPECT_NEAR(table.waitFor(gone), blast.seconds, kFrame);
    EXPECT_THAT(table.news(), ElementsAre(engine::format("score %d by prop", blast.cats), gone));
    table.waitFor(blast.ending);
    EXPECT_EQ(pictureOf(table.data()), blast.after);
    table.expectPictureMatchesRecord();
}

// Rockets take 0.2 seconds plus 0.07 for each cat, so 0.48 for four; bombs take 0.2 plus 0.01 for
// each, so 0.29 for nine. A bomb reaches one cell in each direction: at 3, 3 it covers columns 2
// to 4 from row 2 up, where just three cats stand. The second rocket removes the lone pair of 4s
// and thereby the last move.
INSTANTIATE_TEST_SUITE_P(
    BoardProps, Blast,
    testing::Values(
        BlastCase{"RocketAtTheLeft", 0, {}, 4, "0_3", 0.48f, {"12", "345", "5123", "2344"}},
        BlastCase{"RocketTakingTheLastMove", 4, {}, 2, "4_1", 0.34f, {"512", "2345", "4512", "1234"}, "over"},
        BlastCase{"RocketUpAnEmptyColumn", 9, {}, 0, "none", 0.2f, {"512", "2345", "45123", "12344"}},
        BlastCase{"BombInTheCorner", 0, 0, 4, "1_1", 0.24f, {"..2", "..45", "51123", "23344"}},
        BlastCase{"BombUnderThreeColumns", 1, 1, 9, "2_2", 0.29f, {"...5", "...23", "51244"}},
        BlastCase{"BombOverEmptyCells", 3, 3, 3, "2_3", 0.23f, {"51", "23", "45123", "12344"}}),
    [](const auto& row) { return row.param.name; });

TEST(BoardProps, AShuffleFliesEveryCatToItsNewCellEvenOutOfAHop) {
    Table table({"3412", "2345", "1123"});
    const BoardPicture before = pictureOf(table.data());
    table.tapCat(0, 0);
    // A tenth of a second after the tap the selected pair is still hopping, and the flight has to
    // start from there.
    table.wait(0.1f);
    table.board->shuffleCatsAction();
    EXPECT_NEAR(table.waitFor("unlock"), 0.7f, kFrame);
    EXPECT_NE(pictureOf(table.data()), before);
    table.expectPictureMatchesRecord();
    EXPECT_EQ(table.audio.count("propShuffle"), 1);
}

TEST(BoardProps, ARecolouringWaitsForItsOwnerOrEndsTheAttempt) {
    Table table({"1123"});
    // There is no cat in column 7, so the call must return without locking; a lock would have
    // nothing to release it.
    table.board->replaceStarAtPos({7, 0}, StarRed, false);
    EXPECT_FALSE(table.board->getIsLock());

    table.board->replaceStarAtPos({3, 0}, StarPurple, false);
    EXPECT_NEAR(table.waitFor("replaced"), 0.6f, kFrame);
    // After "replaced" the board stays locked until its owner releases it.
    EXPECT_TRUE(table.board->getIsLock());
    EXPECT_THAT(pictureOf(table.data()), ElementsAre("1125"));
    table.expectPictureMatchesRecord();

    // Breaks up the last pair, so "over" is reported in place of "replaced".
    table.board->replaceStarAtPos({0, 0}, StarGreen, false);
    table.waitFor("over");
    EXPECT_THAT(table.news(), ElementsAre("lock", "replaced", "lock", "over"));
    EXPECT_THAT(table.audio.effects, ElementsAre("EffectReplace", "EffectReplace"));
}

TEST(BoardProps, TheTutorialsRecolouringSelectsItsGroupForTheNextTap) {
    // Turning column 5 of the top row red joins it to the red cats on both sides, a group of
    // three.
    Table table({"2323121", "3232343", "2323434", "3232343"});
    table.board->replaceStarAtPos({5, 3}, StarRed, true);
    EXPECT_NEAR(table.waitFor("replaced"), 1, kFrame);
    table.board->starLayerUnlock();
    table.tapCat(4, 3);
    // A single tap scores although one-tap mode is off, and no "selected" is reported: the
    // recolouring has made the selection already.
    EXPECT_THAT(table.news(), ElementsAre("lock", "replaced", "unlock", "lock", "score 3"));
}

}  // namespace
