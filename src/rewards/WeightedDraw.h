#pragma once

#include <vector>

/// A candidate of a draw. It holds one ticket per unit of weight, numbered `startNum` to `endNum`
/// with both included; a weight of 0 leaves that range empty.
class Weighted {
public:
    Weighted() = default;
    explicit Weighted(int tickets) : weight(tickets) {}

    int getWeight() const { return weight; }
    void setWeight(int tickets) { weight = tickets; }
    int getStartNum() const { return startNum; }
    void setStartNum(int ticket) { startNum = ticket; }
    int getEndNum() const { return endNum; }
    void setEndNum(int ticket) { endNum = ticket; }

    void setWeightRange(int start, int end) {
        startNum = start;
        endNum = end;
    }
    bool checkInWeightRange(int ticket) const { return startNum <= ticket && ticket <= endNum; }

private:
    int weight = 0;
    int startNum = 0;
    int endNum = 0;
};

inline constexpr int kNothingDrawn = -1;

/// Deals the tickets out in order, from 1, and draws one. Returns the place of its holder among the
/// candidates, or kNothingDrawn when none has any weight.
int drawAmong(const std::vector<Weighted*>& candidates);
