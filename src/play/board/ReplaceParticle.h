#pragma once

#include "engine/scene/ParticleSystem.h"

/// The ring of sparks around a cat that changes its colour.
class ReplaceParticle : public engine::ParticleSystem {
public:
    static ReplaceParticle* create() {
        return engine::makeWith<ReplaceParticle>(&ReplaceParticle::initWithBudget, 300u);
    }
    bool initWithBudget(unsigned budget);
};
