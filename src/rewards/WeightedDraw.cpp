/*
 * Turns the candidates' weights into consecutive ticket ranges, stored in the candidates
 * themselves, and looks up who holds a random ticket.
 */
#include "rewards/WeightedDraw.h"

#include <algorithm>

#include "foundation/util/MVRandomHelper.h"

int drawAmong(const std::vector<Weighted*>& candidates) {
    int dealt = 0;
    for (Weighted* candidate : candidates) {
        // Weights 30, 0 and 25 give 1 to 30, then 31 to 30, which holds nothing, then 31 to 55.
        candidate->setWeightRange(dealt + 1, dealt + candidate->getWeight());
        dealt = candidate->getEndNum();
    }
    if (dealt <= 0) return kNothingDrawn;

    const int ticket = morvek::MVRandomHelper::randomIntBetween(1, dealt + 1);
    const auto holdsTicket = [ticket](const Weighted* candidate) {
        return candidate->checkInWeightRange(ticket);
    };
    return static_cast<int>(std::ranges::find_if(candidates, holdsTicket) - candidates.begin());
}
