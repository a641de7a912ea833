/*
 * Shows a cat as its cell describes it, plain or selected. The picture is looked up in the cell at
 * each change, so a recoloured cell keeps its old look until setDefaultSpriteTexture or a
 * selection runs. The child tagged kFrameTag is the mark of a selected cat, and a second selection
 * stops at it.
 */
#include "play/board/StarSprite.h"

#include "engine/actions/Actions.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;

bool StarSprite::init(StarData* cell) {
    starData = cell;
    return cell && setFrameName(cell->getStarFileName());
}

void StarSprite::selected() {
    if (childByTag(kFrameTag)) return;
    addSelectionFrame(this, art(79), kFrameTag);
    setFrameName(starData->getStarOnFileName());
    // The last cats of a deal-in can be tapped in the air, and a hop would leave them off their cells.
    if (!hasActions()) run(selectionHop(3));
}

void StarSprite::unselected() {
    setDefaultSpriteTexture();
    if (Node* frame = childByTag(kFrameTag)) frame->removeFromParent();
}

void StarSprite::setDefaultSpriteTexture() { setFrameName(starData->getStarFileName()); }

void addSelectionFrame(Node* cat, float width, int tag) {
    Sprite* frame = cat->place(frameSprite("Game/SelectedFrame.png"), cat->center(), -1);
    // The frame inherits the cat's scale, so that is divided out: for a width of 80, a picture 100
    // wide on a cat at scale 0.5 gets 1.6.
    frame->setScale(width / frame->width() / cat->scale());
    frame->setTag(tag);
}

Action* selectionHop(float height) {
    return sequence({ease(easing::sineInOut, moveBy(0.1f, {0, height})),
                     ease(easing::sineInOut, moveBy(0.1f, {0, -height}))});
}
