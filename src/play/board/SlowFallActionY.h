#pragma once

#include "engine/scene/Node.h"
#include "play/board/FreeFallAction.h"

/// The little lift before a cat drops: a fall upwards, until it has reached `speed`. It leaves x alone.
class SlowFallActionY : public engine::ActionOf<SlowFallActionY, FreeFallAction> {
public:
    static SlowFallActionY* create(float speed, engine::Vec2 from) { return create(speed, 2000, from); }
    static SlowFallActionY* create(float speed, float gravity, engine::Vec2 from) {
        return engine::makePooled<SlowFallActionY>(speed, gravity, from);
    }
    SlowFallActionY(float speed, float gravity, engine::Vec2 from)
        : ActionOf(from, from + engine::Vec2{0, speed * speed / (2 * usableGravity(gravity))}, gravity) {}

    void update(float progress) override { target()->setY(heightAt(progress)); }
};
