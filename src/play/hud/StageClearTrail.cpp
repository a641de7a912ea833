/*
 * Steps the badge's move and scale while dropping fading copies behind it. Each update applies its
 * own change first and only then calls follow, so a copy takes the badge's new place, size and
 * opacity.
 */
#include "play/hud/StageClearTrail.h"

#include "engine/actions/Actions.h"
#include "ui/kit/Pieces.h"

using namespace engine;

void StageClearTrail::follow(const Node& badge, float age) {
    timer += age;
    // A badge without a parent leaves the timer standing, as the copy has nowhere to go.
    if (timer <= interval || !badge.parent()) return;
    timer = 0;

    Sprite* ghost = badge.parent()->place(frameSprite(kStageClearFrame), badge.position(), 0, badge.anchor());
    ghost->setScale(badge.scaleX(), badge.scaleY());
    ghost->setOpacity(badge.opacity());
    ghost->run(sequence({fadeOut(0.2f), removeSelf()}));
}

void StageClearMove::update(float progress) {
    MoveTo::update(progress);
    trail.follow(*target(), progress * duration());
}

void StageClearScale::begin() { startScale = {target()->scaleX(), target()->scaleY()}; }

void StageClearScale::update(float progress) {
    target()->setScale(std::lerp(startScale.x, endScale, progress),
                       std::lerp(startScale.y, endScale, progress));
    trail.follow(*target(), progress * duration());
}
