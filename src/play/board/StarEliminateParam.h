#pragma once

#include "play/board/StarSprite.h"

/// One cat of a tapped group on its way out, with its share of the group's points.
class StarEliminateParam : public engine::Ref {
public:
    int getNumber() const { return number; }
    void setNumber(int points) { number = points; }
    StarSprite* getStarSprite() const { return starSprite; }
    void setStarSprite(StarSprite* tile) { starSprite = tile; }

private:
    int number = 0;
    engine::RefPtr<StarSprite> starSprite;
};
