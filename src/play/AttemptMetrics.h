#pragma once

#include <string>

/// How one attempt at a stage was played, and what advice follows from that. The advice exists in
/// Chinese only, so no screen shows it yet.
struct AttemptMetrics {
    /// Counts a group that the player tapped away.
    void addGroup(int cats);
    void finish(int score, int target);

    /// Both are empty unless the attempt was lost.
    std::string failTitle() const;
    std::string failTip(int catsLeft) const;

    int maxGroupSize = 0;
    int smallGroupCount = 0;
    int largeGroupCount = 0;
    int shortfallScore = 0;
    bool isNearMissFail = false;
};
