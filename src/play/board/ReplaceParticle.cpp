/*
 * Sets up the sparks shown around a cat that changes colour, all released together.
 */
#include "play/board/ReplaceParticle.h"

#include <limits>

#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"

using namespace engine;

bool ReplaceParticle::initWithBudget(unsigned budget) {
    // If the picture cannot be loaded, the system still starts, with no texture set here.
    if (Texture* spark = TextureCache::load("Game/Replace.png")) {
        spark->setIsMVAutoRelease(true);
        setTexture(spark);
    }
    // An infinite rate makes the whole budget due in the first step, so the sparks leave as one
    // ring.
    return start({.budget = budget,
                  .duration = -0.55f,
                  .emissionRate = std::numeric_limits<float>::infinity(),
                  .life = {0, 0.58f},
                  .angle = {360, 360},
                  .speed = {art(500), art(100)},
                  .startSize = {art(40), art(40)},
                  .endSize = {art(40)},
                  .endColor = {.a = 0.3f}});
}
