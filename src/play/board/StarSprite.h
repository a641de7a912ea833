#pragma once

#include "data/game/StarData.h"
#include "engine/scene/Sprite.h"

/// One cat on the board. It holds its cell and shows that cell's colour.
class StarSprite : public engine::Sprite {
public:
    /// Null when the cell's colour has no picture.
    static StarSprite* create(StarData* cell) { return engine::make<StarSprite>(cell); }

    using Sprite::init;
    bool init(StarData* cell);

    StarData* getStarData() const { return starData; }
    void setStarData(StarData* cell) {
        if (cell) starData = cell;
    }

    /// The cat laughs, hops and gets a frame.
    void selected();
    void unselected();
    void setDefaultSpriteTexture();

    void showShade() { setColor({80, 80, 80}); }
    void clearShade() { setColor(engine::kWhite); }

private:
    static constexpr int kFrameTag = 1;

    engine::RefPtr<StarData> starData;
};

// The look of a chosen cat, which the colour picker shares.

/// Puts the white frame behind `cat`, `width` wide in the space of the cat's parent.
void addSelectionFrame(engine::Node* cat, float width, int tag);
engine::Action* selectionHop(float height);
