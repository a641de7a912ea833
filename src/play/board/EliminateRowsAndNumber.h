#pragma once

#include <vector>

#include "play/board/StarSprite.h"

/// What a removal took, kept until its cats have gone from the screen.
class EliminateRowsAndNumber : public engine::Ref {
public:
    int getNumber() const { return number; }
    void setNumber(int cats) { number = cats; }
    /// The columns that lost a cat, each once.
    const std::vector<int>& getRows() const { return rows; }
    void setRows(std::vector<int> columns) { rows = std::move(columns); }
    /// The last cat to go; null when there was none.
    StarSprite* getStarSprite() const { return starSprite; }
    void setStarSprite(StarSprite* tile) { starSprite = tile; }
    bool getIsPropEliminated() const { return isPropEliminated; }
    void setIsPropEliminated(bool byProp) { isPropEliminated = byProp; }

private:
    int number = 0;
    std::vector<int> rows;
    engine::RefPtr<StarSprite> starSprite;
    bool isPropEliminated = false;
};
