#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// A vertical fall from rest, for as long as gravity needs. It ends exactly on its end point.
class FreeFallAction : public engine::ActionOf<FreeFallAction> {
public:
    /// Under the board's gravity.
    static FreeFallAction* create(engine::Vec2 from, engine::Vec2 to);
    static FreeFallAction* create(engine::Vec2 from, engine::Vec2 to, float gravity) {
        return engine::makePooled<FreeFallAction>(from, to, gravity);
    }
    FreeFallAction(engine::Vec2 from, engine::Vec2 to, float gravity);

    engine::Vec2 getEndPosition() const { return endPosition; }
    void update(float progress) override;

protected:
    /// Only its strength counts, and without any a fall would never end.
    static float usableGravity(float gravity) { return gravity == 0 ? 1 : std::abs(gravity); }
    float heightAt(float progress) const { return std::lerp(startY, endPosition.y, progress * progress); }

private:
    float startY;
    engine::Vec2 endPosition;
};
