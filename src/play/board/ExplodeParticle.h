#pragma once

#include "engine/scene/ParticleSystem.h"

/// The fountain that a removed cat leaves. The caller gives it the texture of the cat's colour.
class ExplodeParticle : public engine::ParticleSystem {
public:
    static ExplodeParticle* create() {
        return engine::makeWith<ExplodeParticle>(&ExplodeParticle::initWithBudget, 30u);
    }
    bool initWithBudget(unsigned budget);
};
