/*
 * Sets up the short fountain of particles for a removed cat.
 */
#include "play/board/ExplodeParticle.h"

#include "foundation/resolution/Art.h"

bool ExplodeParticle::initWithBudget(unsigned budget) {
    constexpr float kLife = 0.001f;
    // With a budget of 30 the rate is 30 / 0.001 = 30,000 a second, so the budget is spent almost
    // at once.
    return start({.budget = budget,
                  .duration = 0.03f,
                  .emissionRate = static_cast<float>(budget) / kLife,
                  .life = {kLife, 2},
                  .angle = {90, 90},
                  .speed = {art(800), art(400)},
                  .gravity = {0, art(-1600)},
                  .startSize = {art(40)}});
}
