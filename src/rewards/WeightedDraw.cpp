#include "rewards/WeightedDraw.h"

#include <numeric>

#include "foundation/util/MVRandomHelper.h"

int drawAmong(const std::vector<Weighted*>& candidates) {
    std::vector<int> weights;
    int dealt = 0;
    for (Weighted* candidate : candidates) {
        weights.push_back(candidate->getWeight());
        candidate->setWeightRange(dealt + 1, dealt + candidate->getWeight());
        dealt = candidate->getEndNum();
    }
    return drawByWeight(weights);
}

int drawByWeight(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return kNothingDrawn;

    int ticket = morvek::MVRandomHelper::randomIntBetween(1, total + 1);
    int place = 0;
    while (ticket > weights[place]) ticket -= weights[place++];
    return place;
}
