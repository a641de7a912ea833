/*
 * Interpolates the node's scale from the one recorded in begin to the end scale, and end writes
 * the recorded one back: from 1 to 1.2, progress 0.5 gives 1.1.
 */
#include "ui/kit/extra/MVShakeScale.h"

#include "engine/scene/Node.h"

bool MVShakeScale::initWithStrength(float duration, float scaleX, float scaleY) {
    setDuration(duration);
    endScaleX = scaleX;
    endScaleY = scaleY;
    return true;
}

void MVShakeScale::begin() {
    startScaleX = target()->scaleX();
    startScaleY = target()->scaleY();
}

void MVShakeScale::update(float progress) {
    target()->setScale(std::lerp(startScaleX, endScaleX, progress),
                       std::lerp(startScaleY, endScaleY, progress));
}

void MVShakeScale::end() { target()->setScale(startScaleX, startScaleY); }
