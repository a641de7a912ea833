/*
 * Turns a height and a gravity into a timed fall that ends on its exact end point.
 */
#include "play/board/FreeFallAction.h"

#include "engine/scene/Node.h"
#include "foundation/resolution/Art.h"

using namespace engine;

FreeFallAction* FreeFallAction::create(Vec2 from, Vec2 to) { return create(from, to, art(2.25f) * 2000); }

FreeFallAction::FreeFallAction(Vec2 from, Vec2 to, float gravity) : startY(from.y), endPosition(to) {
    // From t = sqrt(2d / g): 1000 units under a gravity of 2000 take 1 s. A fall of no height gets
    // a sixtieth of a second, so the duration stays above zero.
    const double seconds = std::sqrt(2.0 * std::abs(to.y - from.y) / usableGravity(gravity));
    setDuration(seconds > 0 ? static_cast<float>(seconds) : 1.f / 60);
}

void FreeFallAction::update(float progress) {
    target()->setPosition(progress < 1 ? Vec2{target()->x(), heightAt(progress)} : endPosition);
}
