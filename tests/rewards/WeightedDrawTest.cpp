/*
 * Checks a weighted draw by predicting its ticket from the same random seed, and checks that
 * candidates without weight yield no winner.
 */
#include "rewards/WeightedDraw.h"

#include <gmock/gmock.h>

#include "foundation/util/MVRandomHelper.h"

using morvek::MVRandomHelper;

namespace {

TEST(WeightedDraw, TheHolderOfTheDrawnTicketWins) {
    Weighted first(2), blank(0), last(3);
    const std::vector<Weighted*> candidates{&first, &blank, &last};
    // Weights 2, 0 and 3 give tickets 1 and 2 to index 0 and tickets 3 to 5 to index 2; the blank
    // holds none.
    const int holders[] = {0, 0, 2, 2, 2};

    for (unsigned seed = 1; seed <= 100; ++seed) {
        MVRandomHelper::seed(seed);
        const int ticket = MVRandomHelper::randomIntBetween(1, 6);
        // Seeding again makes the draw repeat the ticket just read, provided it takes its first
        // random number over the same range.
        MVRandomHelper::seed(seed);
        const int winner = drawAmong(candidates);

        ASSERT_EQ(winner, holders[ticket - 1]) << "ticket " << ticket;
        for (const Weighted* candidate : candidates) {
            EXPECT_EQ(candidate->checkInWeightRange(ticket), candidate == candidates[winner]);
        }
    }
}

TEST(WeightedDraw, DrawsNothingWithoutWeight) {
    Weighted blank(0);
    EXPECT_EQ(drawAmong({}), kNothingDrawn);
    EXPECT_EQ(drawAmong({&blank}), kNothingDrawn);
}

}  // namespace
