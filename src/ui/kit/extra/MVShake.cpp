/*
 * Sets the node at each update to the position recorded in begin plus a fresh random offset, so
 * jolts do not add up, and end restores that position.
 */
#include "ui/kit/extra/MVShake.h"

#include "engine/scene/Node.h"
#include "foundation/util/MVRandomHelper.h"

using namespace engine;

bool MVShake::initWithDuration(float duration, float x, float y) {
    setDuration(duration);
    strengthX = x;
    strengthY = y;
    return true;
}

float MVShake::shakeRangeRand(float min, float max) {
    return min + morvek::MVRandomHelper::random0_1() * (max - min);
}

void MVShake::begin() { startPosition = target()->position(); }

void MVShake::update(float progress) {
    // With a strength of 10, a draw of -8 at progress 0.5 puts the node 4 points left.
    const Vec2 jolt{shakeRangeRand(-strengthX, strengthX), shakeRangeRand(-strengthY, strengthY)};
    target()->setPosition(startPosition + jolt * progress);
}

void MVShake::end() { target()->setPosition(startPosition); }
